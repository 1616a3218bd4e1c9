#pragma once
// A scene object: name, tag, layer, active flag, transform and an ordered list of components.
// Objects are owned by their World; hold them across frames only through Ref<GameObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject {
public:
    static constexpr std::string_view kUntagged = "Untagged";  // every object's tag until set

    GameObject(World& world, std::string name, uint64_t id);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    uint64_t id() const { return id_; }  // creation order, unique per world
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t);
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    // Adds a component: Awake (and OnEnable) run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> c);

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(CastsTo<T>().kept[0]);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls `fn` with each component that is a T, in order.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        const Casts& casts = CastsTo<T>();
        if (casts.count <= Casts::kKept) {
            // A copy: `fn` may ask for other types, which adds to the remembered casts.
            const Casts found = casts;
            for (uint32_t i = 0; i < found.count; ++i) fn(*static_cast<T*>(found.kept[i]));
            return;
        }
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get())) fn(*t);
    }
    // The first component that is a T and for which `pred` holds, or null.
    template <class T, class Pred>
    T* FindComponent(Pred&& pred) const {
        const Casts& casts = CastsTo<T>();
        if (casts.count <= Casts::kKept) {
            const Casts found = casts;
            for (uint32_t i = 0; i < found.count; ++i)
                if (T* t = static_cast<T*>(found.kept[i]); pred(*t)) return t;
            return nullptr;
        }
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get()); t && pred(*t)) return t;
        return nullptr;
    }
    // This object first, then up the parent chain.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The steps any component ever added here overrides (Component::steps, or-ed together).
    uint16_t componentSteps() const { return componentSteps_; }

    const LifeToken& lifeToken() const { return life_; }
    bool destroyMarked() const { return destroyMarked_; }
    bool persistent() const { return persistent_; }

private:
    friend class World;
    friend class Transform;
    friend class TemplateLibrary;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        ForEachComponent<T>([&out](T& t) { out.push_back(&t); });
        for (Transform* ch : transform_.children())
            ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    // Which components are a T, remembered per type until the list changes: the same types are
    // asked for every frame, and a cast that fails walks the whole class tree.
    struct Casts {
        static constexpr uint32_t kKept = 4;
        const void* type = nullptr;
        uint32_t count = 0;
        void* kept[kKept] = {};  // the first few, already cast to the type
    };
    template <class T>
    static inline char kCastKey = 0;
    template <class T>
    const Casts& CastsTo() const {
        const void* key = &kCastKey<T>;
        for (const Casts& c : casts_)
            if (c.type == key) return c;
        Casts found{key};
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (found.count < Casts::kKept) found.kept[found.count] = t;
                ++found.count;
            }
        casts_.push_back(found);
        return casts_.back();
    }
    void ComponentsChanged() { casts_.clear(); }
    void OnHierarchyChanged(bool wasActive);
    void RefreshActive();

    World& world_;
    uint64_t id_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyMarked_ = false;
    bool persistent_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Casts> casts_;
    uint16_t componentSteps_ = 0;
    LifeToken life_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
