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
#include <functional>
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

    const LifeToken& lifeToken() const { return life_; }
    // Type name it was registered under, or empty for unregistered types.
    const std::string& typeName() const { return typeName_; }

private:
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
};

}  // namespace engine
