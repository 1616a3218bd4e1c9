#pragma once
// Base of every behaviour attached to a scene object. The engine drives the steps:
//   Awake      when added (at once), or when its object first becomes active
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, at the start of the first frame after it was enabled, before its first update
//   FixedUpdate per physics step; Update per frame; LateUpdate after every Update of the frame
//   OnDisable / OnDestroy  when disabled, deactivated or destroyed (end of frame)
//   contact and trigger steps, dispatched by the physics system after each step; they reach
//   disabled components too
//   OnApplicationPause / OnApplicationFocus when the window is minimised or loses focus
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

// The steps a component can override, as bits: the frame and the contact dispatch pass over a
// component whose type leaves a step empty.
namespace steps {
inline constexpr uint16_t kFixedUpdate = 1 << 0, kUpdate = 1 << 1, kLateUpdate = 1 << 2;
inline constexpr uint16_t kCollisionEnter = 1 << 3, kCollisionStay = 1 << 4, kCollisionExit = 1 << 5;
inline constexpr uint16_t kTriggerEnter = 1 << 6, kTriggerStay = 1 << 7, kTriggerExit = 1 << 8;
inline constexpr uint16_t kAll = 0xffff;
}  // namespace steps

class Component {
public:
    Component() : life_(std::make_shared<Life>()) {}
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Timed work bound to this component. Calls keep running while the object is inactive and
    // die with it; CancelInvoke drops every pending delayed and repeating call but no routine.
    void Invoke(std::function<void()> fn, float delaySeconds);
    void InvokeRepeating(std::function<void()> fn, float firstDelay, float period);
    void CancelInvoke();
    bool IsInvoking() const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineHandle handle) const;

    // Steps. Override what you need.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    // The application was sent to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Which steps this component's type overrides (steps::k...); all of them for a component
    // not made by MakeComponent.
    uint16_t steps() const { return steps_; }
    bool Handles(uint16_t step) const { return (steps_ & step) != 0; }

    const LifeToken& lifeToken() const { return life_; }
    // Type name it was registered under, or empty for unregistered types.
    const std::string& typeName() const { return typeName_; }

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    friend class GameObject;
    friend class World;
    friend class TemplateLibrary;
    GameObject* owner_ = nullptr;
    LifeToken life_;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyMarked_ = false;
    // The owner's activeInHierarchy, kept by the owner: the frame's step loops read it here
    // rather than reach into every owner's memory.
    bool ownerActive_ = false;
    uint16_t steps_ = steps::kAll;
    uint64_t addedOrder_ = 0;  // when the world took it in; its lists keep this order
};

// A step counts as overridden unless T's name for it is still Component's own, public one: a
// hidden or overloaded override counts too, so nothing is ever skipped by mistake.
#define RB_STEP_BIT(T, step, bit, ...) \
    (requires { { &T::step } -> std::same_as<void (Component::*)(__VA_ARGS__)>; } ? 0 : (bit))

template <class T>
constexpr uint16_t StepsOf() {
    return RB_STEP_BIT(T, FixedUpdate, steps::kFixedUpdate) | RB_STEP_BIT(T, Update, steps::kUpdate) |
           RB_STEP_BIT(T, LateUpdate, steps::kLateUpdate) |
           RB_STEP_BIT(T, OnCollisionEnter2D, steps::kCollisionEnter, const Collision2D&) |
           RB_STEP_BIT(T, OnCollisionStay2D, steps::kCollisionStay, const Collision2D&) |
           RB_STEP_BIT(T, OnCollisionExit2D, steps::kCollisionExit, const Collision2D&) |
           RB_STEP_BIT(T, OnTriggerEnter2D, steps::kTriggerEnter, Collider2D&) |
           RB_STEP_BIT(T, OnTriggerStay2D, steps::kTriggerStay, Collider2D&) |
           RB_STEP_BIT(T, OnTriggerExit2D, steps::kTriggerExit, Collider2D&);
}
#undef RB_STEP_BIT

// Makes a component of type T that knows which of its steps are empty.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->steps_ = StepsOf<T>();
    return c;
}

}  // namespace engine
