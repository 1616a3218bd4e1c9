// The rider seat that mounts carry their riders on: what seating changes and what release gives
// back, the rider's return to the battle, and the release of a rider that dies or goes.
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "game/fighter/fighter_fixture.h"
#include "game/fighter/rider_seat.h"

namespace fighter_test {
namespace {

using game::RiderSeat;
using C = CharacterController;

// Seats a placed fighter on a bare mount object and compares its parts before and after the
// release. The releases counter is shared by all mounts made in one test, so it shows how often
// onRelease ran in total.
class RiderSeatTest : public FighterTest {
protected:
    RiderSeat& Mount() {
        engine::GameObject& o = world().CreateObject("mount");
        RiderSeat& seat = RiderSeat::On(o);
        seat.onRelease = [this] { ++releases; };
        return seat;
    }
    // Carries the fighter part by part: the upper legs in the first list turn kinematic while
    // seated, and the belly in the second has its hinge limits switched on.
    const RiderSeat::Pose pose{RiderSeat::Carry::Parts, {&C::UpLegLeft, &C::UpLegRight}, {&C::Belly}, {}};
    static engine::Vec2 At(const CharacterController& c) { return c.Belly->transform().position().xy(); }
    int releases = 0;
};

TEST_F(RiderSeatTest, SeatingCarriesThePartsAndReleaseGivesBackWhatItChanged) {
    CharacterController& c = Place(0, true, -10);
    Run(0.2f);
    RiderSeat& seat = Mount();
    // Switched off beforehand so that seating makes a real change, and so that the release has to
    // restore this fighter's own setting, not simply leave limits on.
    c.Belly->GetComponent<engine::HingeJoint2D>()->SetUseLimits(false);
    seat.Seat(c, pose, At(c));
    EXPECT_EQ(seat.transform().position().xy(), At(c));
    for (const auto& part : c.body) EXPECT_EQ(part->transform().parent(), &seat.transform());
    EXPECT_EQ(c.UpLegLeft->bodyType, engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(c.Belly->GetComponent<engine::HingeJoint2D>()->useLimits);
    // Moves gravity away from the standing value, so finding that value after the release proves
    // it was put back.
    seat.SetRiderGravity(0);
    seat.Release();
    for (const auto& part : c.body) {
        EXPECT_EQ(part->transform().parent(), &c.transform());
        EXPECT_EQ(part->GetComponent<engine::Rigidbody2D>()->gravityScale, C::kGravityStanding);
    }
    EXPECT_EQ(c.UpLegLeft->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(c.UpLegLeft->constraints, engine::RigidbodyConstraints2D::None);
    EXPECT_FALSE(c.Belly->GetComponent<engine::HingeJoint2D>()->useLimits);
    EXPECT_EQ(releases, 1);
    // Releasing an empty seat must not call onRelease a second time.
    seat.Release();
    EXPECT_EQ(releases, 1);
}

TEST_F(RiderSeatTest, ALivingRiderLetGoInBattleFightsOnFootAndAWholeFighterSeatGivesItsRootBack) {
    CharacterController& c = Place(0, true, -10);
    Place(0, false, 10);
    Run(0.2f);
    // The battle has to be running before the release, or there would be no fight for the rider to
    // return to.
    gm->Btn_Battle();
    RiderSeat& seat = Mount();
    seat.Seat(c, {RiderSeat::Carry::WholeFighter, {}, {}, {}}, At(c));
    EXPECT_EQ(c.transform().parent(), &seat.transform());
    // Cleared by hand with no frame run afterwards, so only Release itself can have set it again.
    c.isAttack = false;
    seat.Release();
    EXPECT_EQ(c.transform().parent(), nullptr);
    EXPECT_TRUE(c.isAttack);  // its battle started again
}

TEST_F(RiderSeatTest, ARiderThatDiesOrGoesIsLetGoByItself) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        // The second fighter stands 10 further left, because the first pass leaves its corpse in
        // the world.
        CharacterController& c = Place(0, true, removed ? -20.0f : -10.0f);
        Run(0.2f);
        RiderSeat& seat = Mount();
        seat.Seat(c, pose, At(c));
        // Both Refs are taken while the fighter exists; after Destroy its own fields may no longer
        // be read.
        engine::Ref<engine::GameObject> head(&c.Head->gameObject());
        engine::Ref<engine::Rigidbody2D> leg(c.UpLegLeft.get());
        if (removed) world().Destroy(&c.gameObject());
        else c.Die();
        // Release is not called in this test: within these few frames the seat has to notice the
        // loss by itself.
        Run(0.05f);
        EXPECT_FALSE(seat.seated());
        // A corpse falls off; the parts of a fighter that went go with it.
        EXPECT_EQ(static_cast<bool>(head), !removed);
        if (!removed) { EXPECT_EQ(leg->bodyType, engine::RigidbodyType2D::Dynamic); }
    }
    // One for each pass, so neither way of losing the rider reports twice.
    EXPECT_EQ(releases, 2);
}

}  // namespace
}  // namespace fighter_test
