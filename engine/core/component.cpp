/*
 * Forwards a component's requests to its owner object, and through it to the world and the world's
 * scheduler. Timed calls and routines are filed under the component's own pointer, which is how
 * they are later found and cancelled. The owner starts out null, so none of this may be used in a
 * constructor.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Holders of the life token can see from this that the component is gone.
Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }

void Component::SetEnabled(bool on) {
    // Setting the same state again tells the world nothing.
    if (enabled_ == on) return;
    enabled_ = on;
    owner_->world().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    World& w = world();
    // Due times are in scaled game time: at time 10 a delay of 2 is due at 12, and a negative
    // delay counts as 0.
    w.scheduler().AddCall(this, std::move(fn), w.clock().time + std::max(0.0f, delaySeconds), 0, false);
}

void Component::InvokeRepeating(std::function<void()> fn, float firstDelay, float period) {
    World& w = world();
    w.scheduler().AddCall(this, std::move(fn), w.clock().time + std::max(0.0f, firstDelay), period, true);
}

void Component::CancelInvoke() { world().scheduler().CancelCalls(this); }

bool Component::IsInvoking() const { return world().scheduler().HasCalls(this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object's active state counts here, not the component's enabled flag. A refused
    // start returns 0.
    if (!owner_->activeInHierarchy()) {
        LogWarning("routine not started: object \"", owner_->name(), "\" is inactive");
        return 0;
    }
    World& w = world();
    return w.scheduler().StartRoutine(this, std::move(routine), w.clock().time, w.clock().frameCount);
}

void Component::StopCoroutine(RoutineHandle handle) { world().scheduler().StopRoutine(this, handle); }

bool Component::IsCoroutineRunning(RoutineHandle handle) const { return world().scheduler().IsRunning(this, handle); }

void Component::StopAllCoroutines() { world().scheduler().StopRoutines(this); }

}  // namespace engine
