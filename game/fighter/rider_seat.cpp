/*
 * Hangs a fighter on a mount and undoes it again. Seat, Hold and SetRiderGravity note the old
 * state of each part before changing it, and GiveBack writes those notes back when the rider is
 * released. Release is reached by a direct call, by seating someone else, from Update once the
 * rider has died or gone, and from OnDestroy when the mount goes first.
 */
#include "game/fighter/rider_seat.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/hinge_joint.h"
#include "game/fighter/character_controller.h"

namespace game {

using engine::Ref;
using engine::Rigidbody2D;

// Reuses the seat already on the mount, so its saved rider state is found again rather than
// shadowed by a second component.
RiderSeat& RiderSeat::On(engine::GameObject& mount) {
    RiderSeat* s = mount.GetComponent<RiderSeat>();
    return s ? *s : *mount.AddComponent<RiderSeat>();
}

namespace {
engine::HingeJoint2D* HingeOf(Rigidbody2D* part) { return part ? part->GetComponent<engine::HingeJoint2D>() : nullptr; }
}  // namespace

void RiderSeat::Seat(CharacterController& rider, const Pose& pose, engine::Vec2 centre) {
    // A previous rider gets its state back before the records are reused for the new one.
    Release();
    rider_ = &rider;
    riderRoot_ = &rider.gameObject();
    seated_ = true;
    carry_ = pose.carry;

    // Hold finds the part through the seated rider, so rider_ must be set before this loop.
    for (PartBody p : pose.held) Hold(p);
    auto limit = [&](const std::vector<PartBody>& parts, bool on) {
        for (PartBody p : parts)
            if (engine::HingeJoint2D* hinge = HingeOf((rider.*p).get())) {
                limits_.push_back({(rider.*p).get(), hinge->useLimits});
                hinge->SetUseLimits(on);
            }
    };
    limit(pose.limitsOn, true);
    limit(pose.limitsOff, false);

    // The mount moves before anything is parented to it; afterwards the move would drag the rider
    // along.
    transform().SetPosition(centre);
    if (carry_ == Carry::WholeFighter) {
        carried_.emplace_back(&rider.gameObject());
    } else {
        for (const Ref<engine::GameObject>& part : rider.body)
            if (part) carried_.push_back(part);
    }
    for (const Ref<engine::GameObject>& o : carried_) o->transform().SetParent(&transform(), true);
}

// Only the first scale seen is saved: a part at 1 that is set to 0 and then to 0.5 still goes back
// to 1.
void RiderSeat::SetRiderGravity(float scale) {
    CharacterController* c = rider();
    if (!c) return;
    for (const Ref<engine::GameObject>& part : c->body) {
        Rigidbody2D* rb = part ? part->GetComponent<Rigidbody2D>() : nullptr;
        if (!rb) continue;
        bool known = false;
        for (const Gravity& g : gravity_) known = known || g.body.get() == rb;
        if (!known) gravity_.push_back({rb, rb->gravityScale});
        rb->SetGravityScale(scale);
    }
}

// Holding a part again may change its constraints, but the record keeps the state from before the
// first hold.
void RiderSeat::Hold(PartBody p, engine::RigidbodyConstraints2D constraints) {
    CharacterController* c = rider();
    Rigidbody2D* part = c ? (c->*p).get() : nullptr;
    if (!part) return;
    bool known = false;
    for (const HeldPart& h : held_) known = known || h.body.get() == part;
    if (!known) held_.push_back({part, part->bodyType, part->constraints});
    part->SetBodyType(engine::RigidbodyType2D::Kinematic);
    part->SetConstraints(constraints);
}

// Gives one part back early and drops its record, so GiveBack will not touch it later. A part that
// is not held is left as it is.
void RiderSeat::Let(PartBody p) {
    CharacterController* c = rider();
    Rigidbody2D* part = c ? (c->*p).get() : nullptr;
    for (auto it = held_.begin(); part && it != held_.end(); ++it)
        if (it->body.get() == part) {
            part->SetBodyType(it->type);
            part->SetConstraints(it->constraints);
            held_.erase(it);
            return;
        }
}

// Shifts the mount beneath the rider: the carried objects are detached for the move, so they keep
// their place in the world.
void RiderSeat::MoveTo(engine::Vec2 centre) {
    for (const Ref<engine::GameObject>& o : carried_)
        if (o) o->transform().SetParent(nullptr, true);
    transform().SetPosition(centre);
    for (const Ref<engine::GameObject>& o : carried_)
        if (o) o->transform().SetParent(&transform(), true);
}

bool RiderSeat::riderAlive() const {
    const CharacterController* c = rider();
    return c && !c->isDie;
}

void RiderSeat::Release() {
    if (!seated_) return;
    // Cleared first, so a nested Release from the steps below returns at once instead of restoring
    // twice.
    seated_ = false;
    CharacterController* c = rider_.get();
    GiveBack(c);
    rider_.reset();
    // Comes after GiveBack, so a living rider resumes its battle with its own bodies and joints.
    // onRelease runs last, when the seat no longer has a rider.
    if (c && !c->isDie) c->BattleIfRunning();
    if (onRelease) onRelease();
}

// What the seat changed goes back; a dead rider keeps the limp joints its death gave it.
void RiderSeat::GiveBack(CharacterController* c) {
    // The root counts as gone once it is marked for destruction, even if the object still exists.
    const bool gone = !riderRoot_ || riderRoot_->destroyMarked();
    for (const Ref<engine::GameObject>& o : carried_) {
        if (!o) continue;
        if (carry_ == Carry::WholeFighter) o->transform().SetParent(nullptr, true);
        else if (gone) o->world().Destroy(o.get());  // parts of a fighter that went go with it
        else o->transform().SetParent(&riderRoot_->transform(), true);
    }
    // Body types, constraints and gravity go back for a dead rider too; only the joint limits
    // depend on its being alive.
    for (const HeldPart& h : held_)
        if (Rigidbody2D* rb = h.body.get()) {
            rb->SetBodyType(h.type);
            rb->SetConstraints(h.constraints);
        }
    if (c && !c->isDie)
        for (const Limit& l : limits_)
            if (engine::HingeJoint2D* hinge = HingeOf(l.body.get())) hinge->SetUseLimits(l.on);
    for (const Gravity& g : gravity_)
        if (Rigidbody2D* rb = g.body.get()) rb->SetGravityScale(g.scale);
    // Left in place, these records would be applied to the next rider's release as well.
    carried_.clear();
    held_.clear();
    limits_.clear();
    gravity_.clear();
    riderRoot_.reset();
}

// Covers a rider that dies and one that no longer exists, as riderAlive is false for both.
void RiderSeat::Update() {
    if (seated_ && !riderAlive()) Release();
}

void RiderSeat::OnDestroy() {
    // A mount that goes first drops its rider rather than taking it along.
    if (seated_ && riderRoot_ && !riderRoot_->destroyMarked()) Release();
}

}  // namespace game
