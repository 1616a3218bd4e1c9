/*
 * Moves the bolt by writing its transform rather than through its rigidbody. Update passes the
 * frame time to Step, which takes the next point from ArcPoint and the angle from LookAtTarget. A
 * collision ends this through StickInto, which sets isRun_; from then on Step returns at once and
 * only a parent can carry the bolt.
 */
#include "game/weapons/thrown/arrow_ballista.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"
#include "game/weapons/thrown/arrow_rocket_cart.h"

namespace game {

RB_COMPONENT(ArrowBallista) {
    f.Field("speed", &ArrowBallista::speed, engine::range::Between(0, 100));
    f.Field("launchHeight", &ArrowBallista::launchHeight, engine::range::Between(0, 100));
}

void ArrowBallista::Awake() {
    // Replaces whatever height was set before with a whole number from 2 to 24.
    launchHeight = static_cast<float>(engine::Rand().Range(kHeightMin, kHeightMax));
    isRun_ = false;
}

engine::Vec3 ArrowBallista::LookAtTarget(engine::Vec2 d) { return {0, 0, std::atan2(d.y, d.x) * engine::kRad2Deg}; }

engine::Vec2 ArrowBallista::ArcPoint(engine::Vec2 from, engine::Vec2 to, float nextX, float height) {
    const float dist = to.x - from.x;
    // Launcher and target one above the other: no arc to follow, the bolt takes the straight line.
    if (dist == 0) return {nextX, to.y};
    const float t = std::clamp((nextX - from.x) / dist, 0.0f, 1.0f);
    const float baseY = from.y + (to.y - from.y) * t;
    // Zero at both ends and equal to height in the middle: from x 0 to 10 with height 4, nextX 5
    // gives 4 * 5 * -5 / (10 * -2.5) = 4.
    const float lift = height * (nextX - from.x) * (nextX - to.x) / (dist * (dist * -0.25f));
    return {nextX, baseY + lift};
}

void ArrowBallista::Update() { Step(world().clock().deltaTime); }

void ArrowBallista::Step(float dt) {
    if (isRun_) return;
    // Tested after isRun_, so a bolt that has already stuck outlives its target.
    if (!target) {
        world().Destroy(&gameObject());
        return;
    }
    if (player) {
        lastPlayer_ = player->transform().position().xy();
        sawPlayer_ = true;
    }
    // With no launcher position seen yet the arc has no start, so the bolt waits in place.
    if (!sawPlayer_) return;
    const engine::Vec2 from = lastPlayer_;
    const engine::Vec2 to = target->transform().position().xy();
    const engine::Vec3 here = transform().position();
    const float maxStep = speed * dt;
    // The last step lands exactly on the target's x instead of overshooting: at speed 10 and dt
    // 0.02 a step is 0.2, so a gap of 0.15 is closed at once.
    const float nextX = std::abs(to.x - here.x) <= maxStep ? to.x : here.x + (to.x > here.x ? maxStep : -maxStep);
    const engine::Vec2 p = ArcPoint(from, to, nextX, launchHeight);
    movePosition = {p, here.z};
    transform().SetEulerAngles(LookAtTarget(p - here.xy()));
    transform().SetPosition(movePosition);
}

void ArrowBallista::StickInto(engine::GameObject& into) {
    isRun_ = true;
    if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    transform().SetParent(&into.transform(), true);
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetTrigger(true);
}

void ArrowBallista::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    engine::GameObject& o = *collision.gameObject;
    if (o.GetComponent<IPetDamage>()) {
        const auto* anchor = o.GetComponent<IArrowAnchor>();
        if (engine::GameObject* bone = anchor ? anchor->ArrowAnchor() : nullptr) StickInto(*bone);
        else {
            // Without an anchor the bolt is stopped like any other, then detached again, so it
            // does not follow the pet.
            StickInto(o);
            transform().SetParent(nullptr, true);
        }
    }
    if (o.GetComponent<IBodyPartDamage>()) StickInto(o);
    if (o.GetComponent<IMachineDamage>()) StickInto(o);
    if (o.GetComponent<IPetPartDamage>()) StickInto(o);
}

}  // namespace game
