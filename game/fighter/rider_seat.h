#pragma once
// How a mount carries its rider: the jetpack, the flying broom, and the pets and vehicles that
// seat a fighter. The seat object takes the rider's body (its body-part objects, or its whole
// object) as children, holds the parts the riding pose names still and switches hinge limits
// for it, and gives everything back on release, restoring what it changed.
//
// The seat watches its rider every frame: a rider that dies or is removed is let go at once
// (the corpse falls as a corpse) and the mount hears of it through `onRelease`, so no mount
// ever carries a dead rider. A living rider let go while the battle runs starts its side's
// battle again and fights on foot.
//
// Use: RiderSeat::On(mountObject).Seat(rider, pose, centre); Release() to let go.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterController;

class RiderSeat : public engine::Component {
public:
    using PartBody = engine::Ref<engine::Rigidbody2D> CharacterController::*;
    enum class Carry { Parts, WholeFighter };

    // What seating does to the rider.
    struct Pose {
        Carry carry = Carry::Parts;
        std::vector<PartBody> held;       // made kinematic with their position frozen
        std::vector<PartBody> limitsOn;   // hinge limits switched on
        std::vector<PartBody> limitsOff;  // hinge limits switched off
    };

    // The seat on `mount`, created there on first use.
    static RiderSeat& On(engine::GameObject& mount);

    // Seats the rider. The seat object (with its own look) first moves to `centre` (world), so
    // that mirroring the seat later turns the rider about that point; then it takes the rider.
    // Seating a second rider releases the first.
    void Seat(CharacterController& rider, const Pose& pose, engine::Vec2 centre);
    // Lets the rider go (nothing when none is seated).
    void Release();

    // Gravity scale of every body part of the seated rider (a flying mount makes it weightless);
    // the scales before seating come back on release.
    void SetRiderGravity(float scale);
    // One more part of the seated rider held on the seat, as the pose's are: kinematic, so it
    // goes wherever the mount takes the seat (a dynamic part frozen in place would stay behind
    // when the mount falls or is pushed). A part held already only takes the new constraints.
    void Hold(PartBody part,
              engine::RigidbodyConstraints2D constraints = engine::RigidbodyConstraints2D::FreezePosition);
    // A held part back as it was before it was first held (nothing for a part not held).
    void Let(PartBody part);
    // The seat moves to `centre` (world) and the rider stays where it is, so that later moves
    // of the seat carry the rider about that point.
    void MoveTo(engine::Vec2 centre);

    bool seated() const { return rider_.get() != nullptr && seated_; }
    CharacterController* rider() const { return seated_ ? rider_.get() : nullptr; }
    // Seated, and the rider neither dead nor removed.
    bool riderAlive() const;

    // Called once per release, after the rider was let go.
    std::function<void()> onRelease;

    void Update() override;
    void OnDestroy() override;

private:
    struct HeldPart {
        engine::Ref<engine::Rigidbody2D> body;
        engine::RigidbodyType2D type;
        engine::RigidbodyConstraints2D constraints;
    };
    struct Limit {
        engine::Ref<engine::Rigidbody2D> body;
        bool on;
    };
    struct Gravity {
        engine::Ref<engine::Rigidbody2D> body;
        float scale;
    };

    void GiveBack(CharacterController* rider);

    engine::Ref<CharacterController> rider_;
    bool seated_ = false;
    Carry carry_ = Carry::Parts;
    std::vector<engine::Ref<engine::GameObject>> carried_;  // what was made a child of the seat
    engine::Ref<engine::GameObject> riderRoot_;
    std::vector<HeldPart> held_;
    std::vector<Limit> limits_;
    std::vector<Gravity> gravity_;
};

}  // namespace game
