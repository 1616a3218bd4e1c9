#include "engine/core/game_object.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {

namespace detail {
const LifeToken& LifeOf(const GameObject* o) { return o->lifeToken(); }
const LifeToken& LifeOf(const Component* c) { return c->lifeToken(); }
}  // namespace detail

GameObject::GameObject(World& world, std::string name, uint64_t id)
    : world_(world), id_(id), name_(std::move(name)), transform_(*this), life_(std::make_shared<Life>()) {}

GameObject::~GameObject() {
    life_->alive = false;
    casts_.clear();
}

void GameObject::SetTag(std::string t) {
    if (t == tag_) return;
    const std::string old = std::exchange(tag_, std::move(t));
    world_.TagChanged(*this, old);
}

void GameObject::SetLayer(int layer) { layer_ = layer & 31; }

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->ownerActive_ = activeInHierarchy_;
    componentSteps_ |= raw->steps_;
    components_.push_back(std::move(c));
    ComponentsChanged();
    world_.ComponentAdded(*raw);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnHierarchyChanged(bool /*wasActive*/) { RefreshActive(); }

void GameObject::RefreshActive() {
    GameObject* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (const auto& c : components_) c->ownerActive_ = now;
    world_.ActivationChanged(*this, now);
    // Children copied: a step may re-parent while we walk.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* ch : kids) ch->gameObject().RefreshActive();
}

}  // namespace engine
