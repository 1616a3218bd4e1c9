/*
 * Moves teleport points from the portal to its exit as a list of trips, each a small state machine
 * that Step advances: shrink, hide and move, regrow, finish. A trigger contact starts a trip
 * through Capture, which takes the first step at once, and Update takes the later ones frame by
 * frame. Finish shows the point and hands the body back, both for a completed trip and for one
 * that OnDestroy cuts short.
 */
#include "game/weapons/magic/teleport.h"

#include <algorithm>

#include "engine/anim/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/part_tags.h"
#include "game/core/game_manager.h"
#include "game/weapons/magic/move_toward.h"
#include "game/weapons/magic/teleport_point.h"

namespace game {

RB_COMPONENT(Teleport) {
    f.Field("teleportExit", &Teleport::teleportExit);
    f.Field("rb", &Teleport::rb);
    f.Field("anim", &Teleport::anim);
    f.Field("clip", &Teleport::clip);
}

const std::string& Teleport::SettleTag() { return PartTags::Ground(); }

void Teleport::Awake() {
    if (engine::ClipPlayer* player = anim.get()) {
        player->SetSpeed(clip, kAnimSpeed);
        player->Play(clip);
    }
    Invoke([this] { world().Destroy(&gameObject()); }, kLifetime);
}

void Teleport::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    GameManager* gm = GameManager::Instance.get();
    // `isTeleported` sits on the point itself, so a point taken by one teleporter is refused by
    // the others too.
    if (gm && gm->isBattle && o.CompareTag(TeleportPoint::CaptureTag()))
        if (TeleportPoint* point = o.GetComponent<TeleportPoint>(); point && !point->isTeleported && !InTrip(o)) Capture(*point);
    if (o.CompareTag(SettleTag())) {
        // The body is frozen before the exit is placed, because the exit's position is worked out
        // from where the portal rests.
        if (engine::Rigidbody2D* body = rb.get()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        PlaceExit();
    }
}

void Teleport::PlaceExit() {
    engine::GameObject* exit = teleportExit.get();
    if (!exit) return;
    const engine::Vec3 p = transform().position();
    // A portal resting at x = -6 gets its exit at x = 6, at the same height.
    exit->transform().SetPosition(engine::Vec3{-p.x, p.y, p.z});
    exit->SetActive(true);
}

bool Teleport::InTrip(const engine::GameObject& point) const {
    return std::any_of(trips_.begin(), trips_.end(), [&](const Trip& t) { return t.point.get() == &point; });
}

void Teleport::Capture(TeleportPoint& point) {
    // The body has to hang under the point before the first step, or the point would shrink
    // without it.
    point.Children();
    trips_.push_back({&point.gameObject()});
    point.isTeleported = true;
    Step(trips_.back());
    // A long frame can complete the whole trip in that first step, so the list is swept here as
    // well.
    std::erase_if(trips_, [](const Trip& t) { return t.done; });
}

void Teleport::Update() {
    for (Trip& t : trips_) Step(t);
    // Trips are only marked as done inside the loop and erased after it, since erasing there would
    // upset the iteration.
    std::erase_if(trips_, [](const Trip& t) { return t.done; });
}

// One step of a trip: the point's scale moves toward its target by 100 times the frame time,
// measured as the length of the scale vector.
void Teleport::Step(Trip& trip) {
    engine::GameObject* o = trip.point.get();
    // The point was destroyed on the way, so there is nothing left to show or hand back.
    if (!o) {
        trip.done = true;
        return;
    }
    engine::Transform& t = o->transform();
    // From scale 1 the vector is about 1.73 long. At 0.01 s a frame the step is 1: the scale falls
    // to about 0.42, then reaches 0 and regrows to about 0.58 within one call, and is back at 1 in
    // the third.
    const float step = kScaleRate * engine::Time::deltaTime();
    if (!trip.regrowing) {
        const engine::Vec3 s = MoveToward(t.localScale(), engine::Vec3{0, 0, 0}, step);
        // Comparing floats exactly works here and at the end of regrowth, because MoveToward
        // returns the target itself once it is within reach.
        if (s.x != 0) {
            t.SetLocalScale(s);
            return;
        }
        // Hidden before it reaches nothing, so no live collider is ever of size zero.
        o->SetActive(false);
        t.SetLocalScale(s);
        // Moved while hidden; without an exit the point grows back where it vanished.
        if (teleportExit) t.SetPosition(teleportExit->transform().position());
        trip.regrowing = true;
    }
    const engine::Vec3 s = MoveToward(t.localScale(), engine::Vec3{1, 1, 1}, step);
    t.SetLocalScale(s);
    if (s.x == 1) Finish(trip);
}

void Teleport::Finish(Trip& trip) {
    trip.done = true;
    engine::GameObject* o = trip.point.get();
    if (!o) return;
    // A trip cut short can arrive here at any scale, so full size is restored while the parts
    // still hang under the point, before OffChildren.
    o->transform().SetLocalScale({1, 1, 1});
    o->SetActive(true);
    if (TeleportPoint* point = o->GetComponent<TeleportPoint>()) point->OffChildren();
}

// Whatever ends the teleporter ends its trips: no fighter stays hidden or small.
void Teleport::OnDestroy() {
    for (Trip& t : trips_)
        if (!t.done) Finish(t);
    trips_.clear();
}

}  // namespace game
