#pragma once
// The world owns every scene object and drives the frame. One frame, in this order:
//   1. Start of every component enabled since the last frame (creation order)
//   2. physics steps to catch up with the clock, each: FixedUpdate of components, then the
//      systems' FixedStep (physics steps and dispatches its contacts)
//   3. Update of components
//   4. due delayed and repeating calls and resumed routines (scheduler)
//   5. LateUpdate of components
//   6. systems' Render
//   7. destruction of objects marked during the frame, then the calls that wait for the
//      frame's removals, then requested scene loads
// Components added during a frame start and update from the next frame on.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/world_system.h"

namespace engine {

class Template;
class TemplateLibrary;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world component code runs in: the most recently created live one.
    static World& Current();
    static World* CurrentOrNull();

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& t, Vec3 position, Vec3 euler, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject& Instantiate(const std::string& templateName, Vec3 position, Vec3 euler = {},
                            Transform* parent = nullptr);
    // Marks an object (with its children and components) for removal at the end of the frame.
    void Destroy(GameObject* object);
    // Removal after a delay of game time, owned by the engine (not by any component).
    void Destroy(GameObject* object, float seconds);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject& object);
    // Runs `call` once after this frame's end-of-frame removals, so it sees every removal of the
    // frame together (outside a frame: after the next frame's). Dropped if `owner` is gone by then.
    void CallAfterRemovals(Component& owner, std::function<void()> call);

    // Look-ups over live objects in creation order.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* FindWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;  // first active object with that name
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes: a named builder creates a scene's objects.
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Replaces the open scene at the end of the frame; objects marked to survive stay.
    void LoadScene(const std::string& name);
    // Loads at once, outside any frame (start-up and tests).
    void LoadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // Time and the frame.
    void Frame(float dt);
    // Runs frames of `dt` until `seconds` of unscaled time have passed.
    void Advance(float seconds, float dt = 1.0f / 60.0f);
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }
    TemplateLibrary& templates() { return *templates_; }
    const TemplateLibrary& templates() const { return *templates_; }

    // Tells every component of an active object that the application paused or lost focus.
    void ApplicationPaused(bool paused);
    void ApplicationFocused(bool focused);

    void AddSystem(WorldSystem* system);
    void RemoveSystem(WorldSystem* system);
    // Plugs in a system the world owns; owned systems outlive every object of the world.
    WorldSystem& AdoptSystem(std::unique_ptr<WorldSystem> system);
    // The first plugged-in system of a type, or null.
    template <class S>
    S* FindSystem() const {
        for (WorldSystem* s : systems_)
            if (auto* t = dynamic_cast<S*>(s)) return t;
        return nullptr;
    }

    // Whether any live component overrides that step (one steps::k... bit).
    bool AnyHandles(uint16_t stepBit) const { return handlers_[std::countr_zero(stepBit)] > 0; }

    // Internal steps used by GameObject and Component.
    void ComponentAdded(Component& c);
    void ActivationChanged(GameObject& o, bool nowActive);
    void ComponentEnabledChanged(Component& c);
    void TagChanged(GameObject& o, const std::string& old);

private:
    void StartPending();
    void RunFixedSteps();
    template <class Fn>
    void ForEachLive(uint16_t stepBit, Fn&& step);
    void Sweep();
    void RunAfterRemovals();
    void CollectSubtree(GameObject& o, std::vector<GameObject*>& out);
    void FreeBatch(const std::vector<GameObject*>& batch);
    template <class T, class Key, class Gone>
    static void EraseFromTail(std::vector<T>& list, uint64_t oldest, Key&& key, Gone&& gone);
    void UnloadScene();

    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects of each tag but the default one, in creation order as in objects_: fighters
    // and guns look their targets up by tag every few frames among thousands of objects.
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    void Untag(GameObject& o, const std::string& tag);
    template <class Fn>
    void VisitTagged(const std::string& tag, Fn&& fn) const;
    std::vector<Component*> components_;  // every live component, in creation order
    // The components whose type has a FixedUpdate, an Update, a LateUpdate: components_ less
    // the ones that leave that step empty, in the same order.
    std::vector<Component*> stepLists_[3];
    std::vector<Component*>& StepList(uint16_t stepBit);
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::string> sceneRequests_;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> afterRemovals_;
    std::unordered_map<std::string, SceneBuilder> scenes_;
    std::string sceneName_;
    std::vector<WorldSystem*> systems_;
    std::vector<std::unique_ptr<WorldSystem>> ownedSystems_;
    std::unique_ptr<TemplateLibrary> templates_;
    Clock clock_;
    Scheduler scheduler_;
    Random random_;
    Layers layers_;
    double accumulator_ = 0;
    uint64_t nextId_ = 1;
    uint64_t nextComponentOrder_ = 1;
    int handlers_[16] = {};  // live components per step bit they override
    void CountHandlers(const Component& c, int by);
    World* previousCurrent_ = nullptr;
};

// Shorthands on the current world, for component code.
GameObject& Instantiate(const std::string& templateName, Vec3 position, Vec3 euler = {},
                        Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(GameObject* object, float seconds);
void Destroy(Component* component);

}  // namespace engine
