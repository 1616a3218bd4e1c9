/*
 * Creates, steps and frees the scene's objects. objects_ owns them, while components_, stepLists_,
 * tagged_ and pendingStart_ keep plain pointers into them, so creation and freeing must keep all
 * these lists in step. Destroy only marks and queues; Sweep does the freeing at the end of Frame
 * or when a scene is unloaded, so pointers stay good while the steps run. Ids and addedOrder_ only
 * grow, which keeps the lists sorted for the binary searches. Frame makes its world g_current, the
 * one the free functions at the end work on.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/template_library.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World() : templates_(std::make_unique<TemplateLibrary>()) {
    previousCurrent_ = g_current;
    g_current = this;
}

World::~World() {
    // Everything goes, survivors included; OnDestroy steps still run.
    for (auto& o : objects_) o->persistent_ = false;
    // UnloadScene spares persistent trees, hence the flags cleared above. It runs in the body,
    // while the lists and systems that OnDestroy steps may use still exist.
    UnloadScene();
    scheduler_.Clear();
    if (g_current == this) g_current = previousCurrent_;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world exists");
    return *g_current;
}
World* World::CurrentOrNull() { return g_current; }

// Ids rise with each call and objects are appended, so objects_ stays sorted by id. The returned
// reference survives growth of the vector, since only the unique_ptr moves.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), nextId_++));
    GameObject& o = *objects_.back();
    if (parent) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
        // Written straight to the field, without ActivationChanged, so under an inactive parent
        // the object starts inactive and components added to it are not awoken yet.
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    return o;
}

GameObject& World::Instantiate(const Template& t, Transform* parent) {
    return templates_->Build(*this, t, nullptr, parent);
}

GameObject& World::Instantiate(const Template& t, Vec3 position, Vec3 euler, Transform* parent) {
    TemplateLibrary::Placement at{position, euler};
    return templates_->Build(*this, t, &at, parent);
}

GameObject& World::Instantiate(const std::string& name, Vec3 position, Vec3 euler, Transform* parent) {
    return Instantiate(templates_->Get(name), position, euler, parent);
}

// Children are not marked here; Sweep gathers them. Until then the object keeps its steps:
// destroyed in Update, it still gets this frame's LateUpdate. The mark makes a second call do
// nothing.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyMarked_) return;
    object->destroyMarked_ = true;
    doomedObjects_.emplace_back(object);
}

void World::Destroy(GameObject* object, float seconds) {
    if (!object) return;
    if (seconds <= 0) return Destroy(object);
    // The object may be freed before the delay ends. The Ref then gives null, which Destroy
    // ignores; a plain pointer would dangle.
    Ref<GameObject> ref(object);
    // The due moment is in scaled time: at time 10 a delay of 2.5 is due at 12.5, and a time scale
    // of zero holds it back.
    scheduler_.AddCall(nullptr, [this, ref] { Destroy(ref.get()); }, clock_.time + seconds, 0, false);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyMarked_) return;
    component->destroyMarked_ = true;
    doomedComponents_.emplace_back(component);
}

// UnloadScene checks the flag on roots alone, so it is set on the root, and the whole tree around
// the object survives.
void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = object.transform().root();
    root->gameObject().persistent_ = true;
}

// The active objects of `tag` in creation order, until `fn` returns true: the default tag is
// every untouched object's, so it is looked for among all of them; any other has its own list.
template <class Fn>
void World::VisitTagged(const std::string& tag, Fn&& fn) const {
    if (tag == GameObject::kUntagged) {
        for (const auto& o : objects_)
            if (o->activeInHierarchy() && o->tag() == tag && fn(o.get())) return;
    } else if (auto it = tagged_.find(tag); it != tagged_.end()) {
        for (GameObject* o : it->second)
            if (o->activeInHierarchy() && fn(o)) return;
    }
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    VisitTagged(tag, [&](GameObject* o) {
        out.push_back(o);
        return false;
    });
    return out;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    VisitTagged(tag, [&](GameObject* o) {
        found = o;
        return true;
    });
    return found;
}

void World::TagChanged(GameObject& o, const std::string& old) {
    Untag(o, old);
    if (o.tag() == GameObject::kUntagged) return;
    std::vector<GameObject*>& list = tagged_[o.tag()];
    // Tags can change in any order, so the place is found by id: object 5 joining a list of 3 and
    // 9 goes between them.
    auto at = std::lower_bound(list.begin(), list.end(), o.id(), [](const GameObject* e, uint64_t id) { return e->id() < id; });
    list.insert(at, &o);
}

void World::Untag(GameObject& o, const std::string& tag) {
    if (tag == GameObject::kUntagged) return;
    auto it = tagged_.find(tag);
    if (it == tagged_.end()) return;
    std::erase(it->second, &o);
    if (it->second.empty()) tagged_.erase(it);
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

// An unknown name is logged and dropped here, before it can reach the throw in LoadSceneNow.
// Several requests in one frame are loaded in turn.
void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogError("no scene named \"", name, "\"");
        return;
    }
    sceneRequests_.push_back(name);
}

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("no scene named \"" + name + "\"");
    // The name is looked up first, so a wrong one throws with the open scene untouched. OnDestroy
    // steps run by the unload still see the old sceneName_.
    UnloadScene();
    sceneName_ = name;
    SceneBuilder builder = it->second;  // a builder may register scenes
    builder(*this);
}

// Marks only roots, as Sweep takes their children along. Destroy does not alter objects_, so this
// loop may call it.
void World::UnloadScene() {
    for (auto& o : objects_)
        if (!o->parent() && !o->persistent_) Destroy(o.get());
    Sweep();
}

// Reaches disabled components too, as only the object's active state is tested. The count is fixed
// up front, so components added by a step are not called in this pass.
template <class Fn>
static void ForEachAwake(const std::vector<Component*>& all, Fn&& step) {
    for (size_t i = 0, n = all.size(); i < n; ++i)
        if (all[i]->gameObject().activeInHierarchy()) step(*all[i]);
}

void World::ApplicationPaused(bool paused) {
    World* outer = g_current;
    g_current = this;
    ForEachAwake(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
    g_current = outer;
}

void World::ApplicationFocused(bool focused) {
    World* outer = g_current;
    g_current = this;
    ForEachAwake(components_, [focused](Component& c) { c.OnApplicationFocus(focused); });
    g_current = outer;
}

void World::AddSystem(WorldSystem* system) { systems_.push_back(system); }
void World::RemoveSystem(WorldSystem* system) { std::erase(systems_, system); }

WorldSystem& World::AdoptSystem(std::unique_ptr<WorldSystem> system) {
    WorldSystem& s = *system;
    ownedSystems_.push_back(std::move(system));
    AddSystem(&s);
    return s;
}

// --- component lifecycle ---

namespace {
constexpr uint16_t kListedSteps[3] = {steps::kFixedUpdate, steps::kUpdate, steps::kLateUpdate};
}

std::vector<Component*>& World::StepList(uint16_t stepBit) {
    for (int i = 0; i < 3; ++i)
        if (kListedSteps[i] == stepBit) return stepLists_[i];
    throw std::logic_error("no list for that step");
}

// Enters the component in the lists before its steps run. On an active object Awake and OnEnable
// run at once and Start waits for StartPending; on an inactive one ActivationChanged takes over
// later.
void World::ComponentAdded(Component& c) {
    c.addedOrder_ = nextComponentOrder_++;
    CountHandlers(c, 1);
    components_.push_back(&c);
    for (int i = 0; i < 3; ++i)
        if (c.Handles(kListedSteps[i])) stepLists_[i].push_back(&c);
    if (c.owner_->activeInHierarchy()) {
        c.awoken_ = true;
        c.Awake();
        // Tested again because Awake itself may have disabled or destroyed the component or
        // deactivated its object.
        if (c.enabled_ && !c.destroyMarked_ && c.owner_->activeInHierarchy()) {
            c.enabledCalled_ = true;
            c.OnEnable();
            pendingStart_.push_back(&c);
        }
    }
}

void World::CountHandlers(const Component& c, int by) {
    for (int bit = 0; bit < 16; ++bit)
        if (c.steps_ & (1u << bit)) handlers_[bit] += by;
}

void World::ActivationChanged(GameObject& o, bool nowActive) {
    // Index loop: a step may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // A component added by a step of this loop has had its OnEnable from ComponentAdded,
            // and enabledCalled_ spares it a second. The active state is read again because Awake
            // may have switched the object off.
            if (c->enabled_ && !c->enabledCalled_ && o.activeInHierarchy_) {
                c->enabledCalled_ = true;
                c->OnEnable();
                if (!c->started_) pendingStart_.push_back(c);
            }
        } else {
            // Deactivating the object stops routines even of disabled components;
            // ComponentEnabledChanged leaves them running when a single component is disabled.
            scheduler_.StopRoutines(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

// On an inactive object nothing runs now; ActivationChanged reads enabled_ when the object comes
// back. enabledCalled_ makes OnEnable and OnDisable alternate, however often the switch is set.
void World::ComponentEnabledChanged(Component& c) {
    if (!c.owner_->activeInHierarchy()) return;
    if (c.enabled_ && !c.enabledCalled_) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        c.enabledCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
}

// --- the frame ---

void World::StartPending() {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        Ref<Component> alive(c);
        // A component disabled and enabled again before its Start is listed twice; the second
        // entry is skipped here.
        if (!alive || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
        c->started_ = true;
        c->Start();
    }
}

template <class Fn>
void World::ForEachLive(uint16_t stepBit, Fn&& step) {
    // Only components that existed when the pass began; new ones are appended behind `n`.
    const std::vector<Component*>& list = StepList(stepBit);
    // Sweep must not run inside a pass, as it could shrink the list below n.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        // Read at each turn, so a component disabled by an earlier one in the same pass is
        // skipped. Those marked for destruction are not, and step until Sweep.
        if (c->started_ && c->enabled_ && c->ownerActive_) step(*c);
    }
}

// Turns uneven frames into equal steps: with a fixed step of 0.02, a frame of 0.05 runs two and
// carries 0.01 over to the next frame.
void World::RunFixedSteps() {
    accumulator_ += clock_.deltaTime;
    int steps = 0;
    const float fixed = clock_.fixedDeltaTime;
    while (accumulator_ + 1e-9 >= fixed && steps < clock_.maxFixedStepsPerFrame) {
        accumulator_ -= fixed;
        ++steps;
        clock_.inFixedStep = true;
        clock_.fixedTime += fixed;
        ForEachLive(steps::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(fixed);
        clock_.inFixedStep = false;
    }
    // At the cap the remaining debt is dropped, so a long frame does not burden those after it.
    // With a cap of 5 and a step of 0.02, a frame of 0.2 simulates 0.1.
    if (steps == clock_.maxFixedStepsPerFrame && accumulator_ >= fixed) accumulator_ = 0;
}

void World::Frame(float dt) {
    World* outer = g_current;
    g_current = this;
    clock_.frameCount++;
    clock_.unscaledDeltaTime = dt;
    clock_.unscaledTime += dt;
    clock_.deltaTime = dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    StartPending();
    RunFixedSteps();
    ForEachLive(steps::kUpdate, [](Component& c) { c.Update(); });
    scheduler_.Run(clock_.time, clock_.frameCount);
    ForEachLive(steps::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    Sweep();
    RunAfterRemovals();
    std::vector<std::string> loads;
    // Swapped out first: a scene requested while these load waits for the next frame.
    loads.swap(sceneRequests_);
    for (const auto& name : loads) LoadSceneNow(name);
    g_current = outer ? outer : this;
}

// dt must be above zero or the loop never ends. Whole frames are run, so 0.3 seconds at 0.25 take
// two; the margin spares an extra frame when rounding leaves the clock just short.
void World::Advance(float seconds, float dt) {
    double end = clock_.unscaledTime + seconds - 1e-9;
    while (clock_.unscaledTime < end) Frame(dt);
}

// --- end-of-frame destruction ---

void World::CallAfterRemovals(Component& owner, std::function<void()> call) {
    afterRemovals_.emplace_back(Ref<Component>(&owner), std::move(call));
}

// Calls queued by these calls wait for the next frame's removals.
void World::RunAfterRemovals() {
    std::vector<std::pair<Ref<Component>, std::function<void()>>> due;
    due.swap(afterRemovals_);
    for (auto& [owner, call] : due)
        if (owner) call();
}

// The world's lists keep creation order, and what a frame removes is mostly recent (shots,
// sparks): entries older than the oldest removed one stay where they are, unvisited.
template <class T, class Key, class Gone>
void World::EraseFromTail(std::vector<T>& list, uint64_t oldest, Key&& key, Gone&& gone) {
    // The list must be sorted by key, and oldest must not exceed the key of anything to be
    // removed, or that entry would stay. With keys 1, 4, 7, 9 and oldest 7, only 7 and 9 are put
    // to gone.
    auto from = std::partition_point(list.begin(), list.end(), [&](const T& e) { return key(e) < oldest; });
    list.erase(std::remove_if(from, list.end(), gone), list.end());
}

void World::CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* ch : o.transform_.children()) CollectSubtree(ch->gameObject(), out);
}

void World::Sweep() {
    // Destroy steps may mark more objects; keep going until nothing is left (bounded).
    for (int round = 0; round < 64 && (!doomedObjects_.empty() || !doomedComponents_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        // Swapped out so that marks made by OnDisable and OnDestroy land in a fresh list for the
        // next round.
        comps.swap(doomedComponents_);
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->owner_->destroyMarked_) continue;  // goes with its object below
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            for (WorldSystem* s : systems_) s->ComponentDestroyed(*c);
            scheduler_.StopRoutines(c);
            scheduler_.CancelCalls(c);
            auto isThis = [c](const Component* other) { return other == c; };
            auto addedOrder = [](const Component* e) { return e->addedOrder_; };
            EraseFromTail(components_, c->addedOrder_, addedOrder, isThis);
            CountHandlers(*c, -1);
            for (auto& list : stepLists_) EraseFromTail(list, c->addedOrder_, addedOrder, isThis);
            // This list follows the order of enabling, not addedOrder_, so it is searched in full.
            std::erase(pendingStart_, c);
            GameObject& owner = *c->owner_;
            owner.ComponentsChanged();
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
            owner.ComponentsChanged();
        }

        std::vector<Ref<GameObject>> roots;
        roots.swap(doomedObjects_);
        std::vector<GameObject*> batch;
        for (auto& ref : roots)
            if (GameObject* o = ref.get()) CollectSubtree(*o, batch);
        std::sort(batch.begin(), batch.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
        // A parent and child both destroyed give the child twice, as in 4, 7, 7. The sort has
        // brought the copies together; left in, the child would get OnDestroy twice.
        batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
        if (batch.empty()) continue;
        // Children get the mark too, so a Destroy on them from the steps below is ignored rather
        // than queued again.
        for (GameObject* o : batch) o->destroyMarked_ = true;
        // The OnDisable calls of the whole batch come before the OnDestroy loop, so they find
        // every object of the batch still there.
        for (GameObject* o : batch)
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->enabledCalled_) {
                    c->enabledCalled_ = false;
                    c->OnDisable();
                }
            }
        for (GameObject* o : batch)
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->awoken_) c->OnDestroy();
            }
        FreeBatch(batch);
    }
}

void World::FreeBatch(const std::vector<GameObject*>& batch) {
    std::vector<const Component*> freed;
    uint64_t oldestComponent = UINT64_MAX, oldestObject = UINT64_MAX;
    for (GameObject* o : batch) {
        for (auto& c : o->components_) {
            for (WorldSystem* s : systems_) s->ComponentDestroyed(*c);
            c->life_->alive = false;
            freed.push_back(c.get());
            CountHandlers(*c, -1);
            oldestComponent = std::min(oldestComponent, c->addedOrder_);
        }
        // Set for the whole batch before the parent check below, which tells surviving parents
        // from dying ones by this flag.
        o->life_->alive = false;
        oldestObject = std::min(oldestObject, o->id());
        Untag(*o, o->tag_);
    }
    // One pass over the timed work for the whole batch, not one per component.
    scheduler_.DropGoneOwners();
    // Unhook from surviving parents first; links inside the batch simply go away.
    for (GameObject* o : batch) {
        Transform* p = o->transform_.parent_;
        if (p && p->gameObject().life_->alive) o->transform_.DetachFromParent();
    }
    for (GameObject* o : batch) {
        // The batch is deleted one by one, so no object may keep a link to another that is already
        // gone.
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    // The lists are long and the batch short: look each entry up among the freed by address
    // rather than reach into every live component's memory.
    std::sort(freed.begin(), freed.end());
    auto isFreed = [&freed](const Component* c) { return std::binary_search(freed.begin(), freed.end(), c); };
    auto addedOrder = [](const Component* e) { return e->addedOrder_; };
    EraseFromTail(components_, oldestComponent, addedOrder, isFreed);
    for (auto& list : stepLists_) EraseFromTail(list, oldestComponent, addedOrder, isFreed);
    std::erase_if(pendingStart_, isFreed);
    std::vector<const GameObject*> dead(batch.begin(), batch.end());
    std::sort(dead.begin(), dead.end());
    // Deletes the objects and their components, so it comes last: trimming the lists above still
    // reads addedOrder_ from the freed components.
    EraseFromTail(objects_, oldestObject, [](const std::unique_ptr<GameObject>& p) { return p->id(); },
                  [&dead](const auto& p) { return std::binary_search(dead.begin(), dead.end(), p.get()); });
}

// --- shorthands ---

GameObject& Instantiate(const std::string& name, Vec3 position, Vec3 euler, Transform* parent) {
    return World::Current().Instantiate(name, position, euler, parent);
}
void Destroy(GameObject* object) { World::Current().Destroy(object); }
void Destroy(GameObject* object, float seconds) { World::Current().Destroy(object, seconds); }
void Destroy(Component* component) { World::Current().Destroy(component); }

namespace Time {
// Gives the step length that fits the caller, so the same code can run in FixedUpdate and in
// Update.
float deltaTime() {
    const Clock& c = World::Current().clock();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
double time() {
    const Clock& c = World::Current().clock();
    return c.inFixedStep ? c.fixedTime : c.time;
}
float fixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
float timeScale() { return World::Current().clock().timeScale; }
// A negative scale becomes zero. Frame reads the scale at its start, so the running frame keeps
// its deltaTime.
void SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.0f, scale); }
uint64_t frameCount() { return World::Current().clock().frameCount; }
}  // namespace Time

Random& Rand() { return World::Current().random(); }

}  // namespace engine
