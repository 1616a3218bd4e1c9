#include "game/fighter/ranged_grip.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/fixed_joint.h"
#include "game/bodyparts/part_tags.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/hand_welds.h"
#include "game/weapons/firearms/barrel.h"
#include "game/weapons/firearms/ranged_manager.h"

namespace game {

namespace {

// Where a grip point is and which way it points as drawn. A template without the point grips
// at the lower arm's end (hand point) or in front of the torso (weapon point).
struct GripFrame {
    engine::Vec2 position;
    engine::Vec2 pointing;
};

GripFrame HandPoint(const CharacterController& c) {
    if (c.pointStab_1) {
        const engine::Transform& t = c.pointStab_1->transform();
        return {t.position().xy(), DrawnRight(t)};
    }
    const engine::Transform& hand = c.LowerHandRight->transform();
    const engine::Vec2 down = hand.localToWorld().applyLinear({0, -1}).normalized();
    return {hand.TransformPoint({0, -CharacterController::kHandEnd}), down};
}

GripFrame WeaponPoint(const CharacterController& c) {
    if (c.pointRanged_Type1) {
        const engine::Transform& t = c.pointRanged_Type1->transform();
        return {t.position().xy(), DrawnRight(t)};
    }
    const engine::Transform& torso = c.Belly->transform();
    return {torso.TransformPoint({0.06f, 0.02f}), DrawnRight(torso)};
}

}  // namespace

RangedGrip& RangedGrip::Of(CharacterController& fighter) {
    RangedGrip* g = fighter.GetComponent<RangedGrip>();
    if (!g) g = fighter.gameObject().AddComponent<RangedGrip>();
    g->fighter_ = &fighter;
    return *g;
}

void RangedGrip::GunGripOneHand(engine::GameObject& item) {
    item_ = &item;
    twoHands_ = false;
    due_ = world().clock().time + kOneHandPeriod;
    Snap(item, false);
}

void RangedGrip::GunGripTwoHands(engine::GameObject& item) {
    item_ = &item;
    twoHands_ = true;
    due_ = world().clock().time + kTwoHandsPeriod;
    Snap(item, true);
}

void RangedGrip::Update() {
    engine::GameObject* item = item_.get();
    CharacterController* c = fighter_.get();
    if (!item || !c || c->isDie) {
        item_.reset();
        return;
    }
    if (world().clock().time < due_) return;
    item_.reset();
    Snap(*item, false);
    Attach(*item);
}

// The item takes the point's place and points its drawn +x where the point does; facing left
// it is drawn mirrored (x scale -1), so its rotation stays near 0 in either facing and its
// right vector keeps pointing +x, which the gun's launch sign then turns around.
void RangedGrip::Snap(engine::GameObject& item, bool firstTwoHandSnap) const {
    const CharacterController& c = *fighter_;
    if ((twoHands_ && !c.Belly) || (!twoHands_ && !c.LowerHandRight)) return;
    const GripFrame f = twoHands_ ? WeaponPoint(c) : HandPoint(c);
    const float s = c.isFaceR ? 1.0f : -1.0f;
    engine::Transform& t = item.transform();
    t.SetLocalScale({s, 1, 1});
    t.SetPosition(engine::Vec3{f.position, t.position().z});
    t.SetRotation(firstTwoHandSnap ? 90.0f : AngleToPoint(f.pointing, s));
}

void RangedGrip::Attach(engine::GameObject& item) {
    CharacterController& c = *fighter_;
    auto weld = [&item](engine::Rigidbody2D* arm) { return arm ? hands::Weld(item, *arm) : nullptr; };
    c.rightHandWeld = weld(c.LowerHandRight.get());
    if (twoHands_) {
        c.leftHandWeld = weld(c.LowerHandLeft.get());
        item.SetActive(true);
        item.SetTag(PartTags::For(c.isPlayer_Left).rangedTaken);
    }
    if (auto* rb = item.GetComponent<engine::Rigidbody2D>()) rb->SetConstraints(engine::RigidbodyConstraints2D::None);

    const auto* d = item.GetComponent<RangedManager>();
    const RangedItemType kind = d ? d->itemTypeRanged : RangedItemType::Cross;
    const bool boxOff = twoHands_ || kind == RangedItemType::Bow || kind == RangedItemType::Stone ||
                        kind == RangedItemType::grenade || kind == RangedItemType::molotov;
    if (boxOff)
        if (auto* box = item.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace game
