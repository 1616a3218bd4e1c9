// The keyboard rig's timed routines: a step of the legs and the axe grip's passes. Each runs on
// behalf of the rig that started it and ends with it.
#include "engine/core/clock.h"
#include "game/fighter/hand_welds.h"
#include "game/fighter/movement.h"

namespace game {

// A continuous force for the frame it is given in, so a long frame pushes harder.
void Movement::Push(engine::Rigidbody2D* leg, float direction) const {
    if (leg) leg->AddForce({direction * speed * kPushPerSpeed * engine::Time::deltaTime(), 0});
}

// Stepping left leads with the right leg, stepping right with the left.
engine::Routine Movement::StepLeft(float seconds) {
    Push(rightLegRB.get(), -1);
    co_await engine::WaitSeconds{seconds};
    Push(leftLegRB.get(), -1);
}

engine::Routine Movement::StepRight(float seconds) {
    Push(leftLegRB.get(), 1);
    co_await engine::WaitSeconds{seconds};
    Push(rightLegRB.get(), 1);
}

// Each pass adds 1 to the counter; the pass that brings it to 2 welds the axe to the right
// lower arm (unless an earlier grip already did), and the first pass that finds it there ends
// the routine a frame later. From 0 the weld comes one wait after the start.
engine::Routine Movement::AttachAxe(float vaTimer) {
    float timeWaiting = vaTimer;
    const engine::WaitSeconds waitForSeconds{kAxeWait};
    while (timeWaiting < 2) {
        timeWaiting += 1;
        if (timeWaiting >= 2 && axe && lowerHandR && !holdsAxe()) rightHandWeld = hands::Weld(*axe, *lowerHandR);
        co_await waitForSeconds;
    }
    co_await engine::NextFrame{};
}

}  // namespace game
