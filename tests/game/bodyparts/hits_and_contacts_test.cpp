// The damage interface on the receiving side, and what a part does with what touches it.
#include <gtest/gtest.h>

#include "body_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "game/bodyparts/item_markers.h"
#include "game/bodyparts/part_tags.h"
#include "game/bodyparts/touch_damage.h"
#include "game/core/audio_manager.h"

namespace bodyparts_test {
namespace {

using T = BodyPartType;

class Hits : public BodyTest {};

// At 60 frames a second the gate should close at frame 180. The checks fall at frame 174 (60 +
// 114) and frame 186 (3.1 s). Had the stab at frame 60 restarted the gate, it would stay open
// until frame 240 and the last check would fail.
TEST_F(Hits, HitSoundGateOpensThreeSecondsAfterTheFirstHit) {
    TestFighter f = Build(Skin::Ragdoll);
    f.part(T::Head).TakeDamage(1, 0);
    EXPECT_TRUE(f.fighter->isHit);
    Frames(60);
    f.part(T::UpLegLeft).TakeDamage_Stab(1, 0);  // does not extend the gate
    Frames(114);                                  // 2.9 s after the first hit
    EXPECT_TRUE(f.fighter->isHit);
    Frames(12);
    EXPECT_FALSE(f.fighter->isHit);
}

// Which part a hit wounds, and with which side's flag: a deep hit kills through head and torso
// and breaks exactly the limb it lands on.
TEST_F(Hits, DeepHitKillsThroughTorsoAndBreaksTheLimbItLandsOn) {
    // The index doubles as the part type, so the enum values must run from 0 to 11 in the order of
    // f.parts. Even indices are tested on a left fighter and odd ones on a right fighter.
    for (int i = 0; i < 12; ++i) {
        auto type = static_cast<T>(i);
        TestFighter f = Build(Skin::Android, i % 2 == 0, 100);
        f.part(type).TakeDamage(99, 0);
        // Relies on head and torso standing before the limbs in the enum, with Hip as the last of
        // them.
        bool torso = type <= T::Hip;
        EXPECT_EQ(f.fighter->isDie, torso) << "part " << i;
        if (!torso) { EXPECT_FALSE(f.part(type).enabled()) << "part " << i; }
        // An upper limb takes the limb below it along (both arms and legs: two indices on).
        bool upper = type == T::UpHandLeft || type == T::UpHandRight || type == T::UpLegLeft || type == T::UpLegRight;
        // Sides alternate in the enum, so i + 1 is the same limb of the other side and i + 2 is
        // the lower limb of the same side. A hit on an upper limb must therefore still leave i + 1
        // enabled.
        for (int j = 0; j < 12; ++j)
            if (!torso && j != i && !(upper && j == i + 2)) { EXPECT_TRUE(f.parts[j]->enabled()) << "hit " << i << " part " << j; }
    }
}

TEST_F(Hits, WithoutASkinNoWoundButStillEffectAndPush) {
    TestFighter f = Build(Skin::Ragdoll);
    BodyPart& head = f.part(T::Head);
    // With this flag off the part has no skin to choose a wound routine by, so the 500 damage
    // below leaves its health at the initial 1000.
    head.isRagdollPart = false;
    // Fetched before the objects are counted, so that anything its first use might add to the
    // world is not mistaken for the hit effect.
    game::AudioManager::Instance();
    size_t before = world.objectCount();
    head.TakeDamage(500, 0);
    EXPECT_FLOAT_EQ(head.health, 1000);
    EXPECT_EQ(world.objectCount(), before + 1) << "the hit effect";
    head.TakeDamage_Stab(500, 0);
    // The count still includes the effect of the first hit; the stab has added nothing to it.
    EXPECT_EQ(world.objectCount(), before + 1) << "a stab shows no hit effect";
}

struct PushCase {
    T part;
    bool left;
    // Backwards is -1 for a left fighter and +1 for a right one.
    float expectedSign;  // of the x velocity after one step; 0: not pushed
};

class Push : public BodyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(Push, HeadAndTorsoAreDrivenBackwards) {
    const PushCase& c = GetParam();
    TestFighter f = Build(Skin::Ragdoll, c.left);
    BodyPart& p = f.part(c.part);
    // An enabled hinge would tie the part to its neighbours and blur the velocity that the push
    // alone gives.
    if (auto* hinge = p.GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(false);
    Frames(1, 0.02f);
    // Zero damage keeps wounds out of the picture, leaving just the push of 500. It shows in the
    // velocity after the next physics step, hence the single frame before reading it.
    p.TakeDamage_Stab(0, 500);
    Frames(1, 0.02f);
    float vx = p.rb->velocity().x;
    // Multiplying by the sign lets one comparison test direction and size: a velocity of -3 with
    // sign -1 gives 3 and passes, while +3 gives -3 and fails.
    if (c.expectedSign == 0) EXPECT_NEAR(vx, 0, 1e-3f);
    else EXPECT_GT(vx * c.expectedSign, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Parts, Push,
                         ::testing::Values(PushCase{T::Head, true, -1}, PushCase{T::Belly, true, -1},
                                           PushCase{T::Hip, false, +1}, PushCase{T::UpHandLeft, true, 0},
                                           PushCase{T::LowerLegRight, false, 0}));

// --- contacts ---

template <class Interface>
struct FakeReceiver : engine::Component, Interface {
    // The side the receiver reports as its own. The default makes it an enemy of a left fighter.
    bool left = false;
    int taken = 0;
    // Adds up instead of storing the last amount, so a second touch that should have been refused
    // would show as 60 rather than 30.
    void TakeDamage(int amount) override { taken += amount; }
    bool IsLeftSide() const override { return left; }
};
using Receiver = FakeReceiver<game::IMachineDamage>;
using TowerReceiver = FakeReceiver<game::ITowerDamage>;
using PetReceiver = FakeReceiver<game::IPetDamage>;
struct FreeGun : engine::Component, game::IRangedItem {};

class Contacts : public BodyTest {
protected:
    // The collider is required: Touch passes it on and Enter dereferences it. Tests hand contacts
    // over through those two helpers and do not wait for bodies to overlap.
    engine::GameObject& Thing(const std::string& tag) {
        engine::GameObject& o = world.CreateObject("Thing");
        o.SetTag(tag);
        o.AddComponent<engine::BoxCollider2D>();
        o.transform().SetPosition(engine::Vec2{50, 50});
        return o;
    }
    // Calls the handler directly with a contact as the part would see it: collider and gameObject
    // belong to the thing touched, otherCollider to the part itself. No physics step is needed, so
    // results can be checked on the next line.
    static void Touch(BodyPart& part, engine::GameObject& o) {
        engine::Collision2D c;
        c.collider = o.GetComponent<engine::Collider2D>();
        c.otherCollider = part.GetComponent<engine::Collider2D>();
        c.gameObject = &o;
        part.OnCollisionEnter2D(c);
    }
    static void Enter(BodyPart& part, engine::GameObject& o) { part.OnTriggerEnter2D(*o.GetComponent<engine::Collider2D>()); }
};

// The letter in the tag names the side that gets hurt, so a left fighter suffers from BlowL and
// KickL: 1000 - 30 = 970, then 970 - 50 = 920. BlowR changes nothing, and neither does BlowL once
// the fighter is armed.
TEST_F(Contacts, BlowsOfTheOtherSideHurtOnlyTheBareHanded) {
    TestFighter f = Build(Skin::Ragdoll, true);
    BodyPart& body = f.part(T::Belly);
    Touch(body, Thing("BlowL"));
    EXPECT_FLOAT_EQ(body.health, 970);
    Touch(body, Thing("KickL"));
    EXPECT_FLOAT_EQ(body.health, 920);
    Touch(body, Thing("BlowR"));  // a blow meant for the other side
    EXPECT_FLOAT_EQ(body.health, 920);
    f.fighter->isWeapon = true;
    Touch(body, Thing("BlowL"));
    EXPECT_FLOAT_EQ(body.health, 920);
}

TEST_F(Contacts, TouchDamageHitsOnlyTheOtherSidesMachinesPetsAndTowers) {
    TestFighter f = Build(Skin::Android, true);
    // Untagged, so that no tag rule applies and the damage can come from the receiver interfaces
    // alone.
    engine::GameObject& enemy = Thing("Untagged");
    auto* machine = enemy.AddComponent<Receiver>();
    auto* tower = enemy.AddComponent<TowerReceiver>();
    engine::GameObject& own = Thing("Untagged");
    auto* ownMachine = own.AddComponent<Receiver>();
    ownMachine->left = true;
    engine::GameObject& mount = Thing("Untagged");
    auto* ownMount = mount.AddComponent<PetReceiver>();
    ownMount->left = true;

    Touch(f.part(T::LowerHandLeft), enemy);
    Touch(f.part(T::LowerHandLeft), own);
    // The pet goes through the trigger handler, while the machines and the tower go through the
    // collision handler.
    Enter(f.part(T::UpLegLeft), mount);
    EXPECT_EQ(machine->taken, 30);
    EXPECT_EQ(tower->taken, 30) << "every receiver on the object takes the touch";
    EXPECT_EQ(ownMachine->taken, 0);
    EXPECT_EQ(ownMount->taken, 0) << "never the fighter's own mount";

    f.fighter->isWeapon = true;
    Touch(f.part(T::LowerHandLeft), enemy);
    EXPECT_EQ(machine->taken, 30) << "armed fighters hurt nothing by touch";
}

TEST_F(Contacts, CorpsesTakeAndDealNoTouchDamage) {
    TestFighter f = Build(Skin::Ragdoll, false);
    f.part(T::Head).Dead();
    // Everything but the death speaks for damage here: BlowR is the tag that hurts a right
    // fighter, and the receiver is on the left, so it counts as an enemy. Both zero results
    // therefore come from the fighter being dead.
    engine::GameObject& enemy = Thing("BlowR");
    auto* machine = enemy.AddComponent<Receiver>();
    machine->left = true;
    Touch(f.part(T::Chest), enemy);
    EXPECT_FLOAT_EQ(f.part(T::Chest).health, 1000);
    EXPECT_EQ(machine->taken, 0);
}

// Each refusal is tested with one flag alone, and the previous flag is cleared first: armed, then
// broken hand, then dead. The gun keeps its tag as the sign that nobody took it.
TEST_F(Contacts, RefusedPickUpsLeaveTheItemFree) {
    TestFighter f = Build(Skin::Ragdoll, true);
    engine::GameObject& gun = Thing(game::PartTags::For(true).ranged);
    gun.AddComponent<FreeGun>();
    f.fighter->isWeapon = true;
    Touch(f.part(T::LowerHandRight), gun);
    EXPECT_EQ(gun.tag(), "GunL");
    f.fighter->isWeapon = false;
    f.fighter->breakHand = true;
    Touch(f.part(T::LowerHandRight), gun);
    EXPECT_EQ(gun.tag(), "GunL");
    engine::GameObject& other = Thing(game::PartTags::For(false).ranged);
    other.AddComponent<FreeGun>();
    f.fighter->breakHand = false;
    f.fighter->isDie = true;
    Touch(f.part(T::LowerHandRight), gun);
    EXPECT_EQ(gun.tag(), "GunL") << "a corpse picks up nothing";
}

TEST_F(Contacts, KillZoneKillsAndRemovesAtTheEndOfTheFrame) {
    for (bool trigger : {false, true}) {
        TestFighter f = Build(Skin::Ragdoll);
        // This reference turns false once the object is destroyed, so it can still be tested after
        // the frame that removes the fighter. Each pass needs a new fighter for the same reason.
        engine::Ref<engine::GameObject> root(f.root);
        engine::GameObject& zone = Thing(game::PartTags::Kill());
        if (trigger) Enter(f.part(T::UpLegRight), zone);
        else Touch(f.part(T::UpLegRight), zone);
        EXPECT_TRUE(f.fighter->isDie);
        EXPECT_TRUE(root) << "still whole for the rest of the frame";
        // The trigger path goes through the part's death: every part limp.
        EXPECT_EQ(f.part(T::Head).enabled(), !trigger);
        Frames(1);
        EXPECT_FALSE(root);
    }
}

TEST_F(Contacts, EachPartPlaysItsLandingSoundOnce) {
    TestFighter f = Build(Skin::Bamboo);
    engine::GameObject& ground = Thing(game::PartTags::Ground());
    // The flag belongs to the part, so the left leg landing must not use up the sound of the right
    // one.
    EXPECT_FALSE(f.part(T::LowerLegLeft).isSoundGround);
    Touch(f.part(T::LowerLegLeft), ground);
    EXPECT_TRUE(f.part(T::LowerLegLeft).isSoundGround);
    EXPECT_FALSE(f.part(T::LowerLegRight).isSoundGround);
}

}  // namespace
}  // namespace bodyparts_test
