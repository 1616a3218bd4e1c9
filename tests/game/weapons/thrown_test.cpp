// Thrown projectiles: stones and javelins hurt the other team and leave by their timers,
// javelins stick, hatchets spin until they strike, arrows stop and stick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/thrown/arrow_bullet.h"
#include "game/weapons/thrown/move_hatchet.h"
#include "game/weapons/thrown/move_javelin.h"
#include "game/weapons/thrown/stone_obj.h"

namespace weapons_test {
namespace {

// Most tests here pass contacts to the projectile's handler by hand, which fixes the order and
// time of each hit. The last test lets real shots fly through the physics.
class ThrownTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        // The two fighters stand 40 units apart and differ in the side flag. Projectiles made here
        // with isLeft = true belong to the side of friendly, which is placed with true.
        enemy = &Place(0, false, 20);
        friendly = &Place(0, true, -20);
        Run(0.1f);
    }
    engine::GameObject& Projectile(const char* name, std::function<void(engine::GameObject&)> add) {
        engine::GameObject& o = world().CreateObject(name);
        // The object stays inactive until add has set the component's fields, so those values are
        // in place when it becomes active.
        o.SetActive(false);
        // High up, without gravity or starting velocity, the projectile hangs still, so timers can
        // run without an unplanned contact.
        o.transform().SetPosition(engine::Vec3{0, 90, 0});
        o.AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
        o.AddComponent<engine::BoxCollider2D>();
        add(o);
        o.SetActive(true);
        return o;
    }
    // The damage range of 5 to 10 is what the health checks below rely on. With java set, the same
    // component acts as a javelin and sticks.
    game::StoneObj& Stone(bool java = false) {
        engine::GameObject& o = Projectile("stone", [java](engine::GameObject& s) {
            auto* st = s.AddComponent<game::StoneObj>();
            st->damage_Min = 5;
            st->damage_Max = 10;
            st->isLeft = true;
            st->isJavelin = java;
        });
        return *o.GetComponent<game::StoneObj>();
    }
    static float Health(const engine::Ref<engine::Rigidbody2D>& part) {
        return game::CharacterController::PartOf(part)->health;
    }
    game::CharacterController* enemy = nullptr;
    game::CharacterController* friendly = nullptr;
};

TEST_F(ThrownTest, StoneHurtsOnlyTheOtherTeamAndLeavesASecondAfterItsFirstHit) {
    game::StoneObj& s = Stone();
    // Held as a Ref because the stone is destroyed during the test; s must not be used after that.
    engine::Ref<engine::GameObject> alive = &s.gameObject();
    const float own = Health(friendly->Chest);
    s.OnCollisionEnter2D(Touching(friendly->Chest->gameObject()));
    EXPECT_FLOAT_EQ(Health(friendly->Chest), own);

    const float before = Health(enemy->Belly);
    s.OnCollisionEnter2D(Touching(enemy->Belly->gameObject()));
    const float lost = before - Health(enemy->Belly);
    // The roll is half open: 5 is possible, 10 is not.
    EXPECT_GE(lost, 5);
    EXPECT_LT(lost, 10);
    EXPECT_GE(s.damage, 5);
    EXPECT_LT(s.damage, 10);
    Run(0.3f);
    s.OnCollisionEnter2D(Touching(enemy->Hip->gameObject()));  // a second part, its own roll
    EXPECT_LT(Health(enemy->Hip), game::CharacterController::PartOf(enemy->Hip)->totalHealth);
    // 0.3 + 0.6 = 0.9 s after the first hit the stone is still there, and at 1.1 s it is gone. Had
    // the second hit restarted the timer, it would last until 1.3 s.
    Run(0.6f);
    EXPECT_TRUE(alive);
    Run(0.2f);
    EXPECT_FALSE(alive);  // 1 s after the first hit, not the second
}

TEST_F(ThrownTest, StoneThatNeverMeetsTheOtherTeamGoesAfterFourSeconds) {
    game::StoneObj& s = Stone();
    engine::Ref<engine::GameObject> alive = &s.gameObject();
    // Touching a team-mate must not start the one-second timer, so the stone is still there at 3.9
    // s and leaves by its four-second limit.
    s.OnCollisionEnter2D(Touching(friendly->Head->gameObject()));
    Run(3.9f);
    EXPECT_TRUE(alive);
    Run(0.2f);
    EXPECT_FALSE(alive);
}

TEST_F(ThrownTest, JavelinSticksInTheFirstPartItHurts) {
    game::StoneObj& j = Stone(true);
    j.OnCollisionEnter2D(Touching(enemy->Head->gameObject()));
    // Sticking takes three changes: the javelin becomes a child of the part so it moves along, its
    // collider becomes a trigger so it stops pushing, and its body turns kinematic so physics no
    // longer drives it.
    EXPECT_EQ(j.transform().parent(), &enemy->Head->transform());
    EXPECT_TRUE(j.GetComponent<engine::BoxCollider2D>()->isTrigger);
    EXPECT_TRUE(j.GetComponent<engine::Rigidbody2D>()->isKinematic());
}

TEST_F(ThrownTest, HatchetSpinsUntilItStrikesTheOtherTeamAndGoesAfterTwoSeconds) {
    engine::GameObject& h = Projectile("hatchet", [](engine::GameObject& o) {
        auto* m = o.AddComponent<game::MoveHatchet>();
        m->speed = -720;
        m->isLeft = true;
    });
    engine::Ref<engine::GameObject> alive = &h;
    auto* m = h.GetComponent<game::MoveHatchet>();
    Run(0.25f);
    // -720 degrees per second for 0.25 s gives -180. The tolerance of 15 degrees allows about 0.02
    // s of frame rounding.
    EXPECT_NEAR(engine::WrapAngle(h.transform().localEulerAngles().z), -180, 15);
    m->OnCollisionEnter2D(Touching(friendly->Chest->gameObject()));
    EXPECT_TRUE(m->isMove);
    m->OnCollisionEnter2D(Touching(enemy->Chest->gameObject()));
    EXPECT_FALSE(m->isMove);
    // One more frame must leave the angle unchanged, which shows that the spin has really stopped
    // and not just that the flag was cleared.
    const float z = h.transform().localEulerAngles().z;
    world().Frame(kFrame);
    EXPECT_FLOAT_EQ(h.transform().localEulerAngles().z, z);
    // A little over 2.05 s have passed since launch but only about 1.8 s since the strike, so the
    // two seconds count from launch.
    Run(1.8f);
    EXPECT_FALSE(alive);
}

TEST_F(ThrownTest, ArrowStopsAtItsFirstContactAndSticksOnlyInBodyParts) {
    engine::GameObject& a = Projectile("arrow", [](engine::GameObject& o) { o.AddComponent<game::ArrowBullet>(); });
    auto* rb = a.GetComponent<engine::Rigidbody2D>();
    rb->SetVelocity({3, 3});
    world().Frame(kFrame);
    // Equal x and y velocity points at 45 degrees, and one frame is enough for the arrow to turn
    // that way.
    EXPECT_NEAR(a.transform().angle(), 45, 0.5f);
    engine::GameObject& wall = world().CreateObject("wall");
    a.GetComponent<game::ArrowBullet>()->OnCollisionEnter2D(Touching(wall));
    EXPECT_TRUE(rb->isKinematic());
    // A wall stops the arrow but does not become its parent, and the collider stays solid. A later
    // contact with a body part can still make it stick.
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_FALSE(a.GetComponent<engine::BoxCollider2D>()->isTrigger);
    a.GetComponent<game::ArrowBullet>()->OnCollisionEnter2D(Touching(friendly->UpLegLeft->gameObject()));
    EXPECT_EQ(a.transform().parent(), &friendly->UpLegLeft->transform());  // no team test
    EXPECT_TRUE(a.GetComponent<engine::BoxCollider2D>()->isTrigger);
}

TEST_F(ThrownTest, JavelinFlightPointsAlongItsVelocityUntilItsFirstContact) {
    engine::GameObject& j = Projectile("javelin", [](engine::GameObject& o) { o.AddComponent<game::MoveJavelin>(); });
    auto* rb = j.GetComponent<engine::Rigidbody2D>();
    rb->SetVelocity({-2, 0});
    world().Frame(kFrame);
    // Flying straight left may read as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(engine::WrapAngle(j.transform().angle())), 180, 0.5f);
    j.GetComponent<game::MoveJavelin>()->OnCollisionEnter2D(Touching(world().CreateObject("ground")));
    EXPECT_NEAR(rb->velocity().length(), 0, 1e-4);
    EXPECT_TRUE(j.GetComponent<game::MoveJavelin>()->isHit());
}

// The game's own thrown shots through the physics: each flies through the thrower's team (the
// shot layers ignore their own side's bodies) and hurts the first part of the other team it meets.
TEST_F(ThrownTest, ShippedThrownShotsPassTheirOwnTeamAndHurtTheOther) {
    struct Row {
        const char* shot;
        bool left;
        bool sticks;
    } rows[] = {{"ThrownStone_L", true, false},    {"ThrownStone_R", false, false},
                {"ThrownJavelin_L", true, true},   {"ThrownJavelin_R", false, true},
                {"ThrownHatchet_L", true, false},  {"ThrownHatchet_R", false, false}};
    // Sums every part, since which one the shot meets first is not fixed.
    auto total = [](const game::CharacterController& c) {
        float sum = 0;
        for (const auto& p : c.AllParts()) sum += game::CharacterController::PartOf(p)->health;
        return sum;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shot);
        NewWorld();
        // Rebuilds the base fixture in the new world. The base version is called on purpose:
        // ThrownTest::SetUp would add its own two fighters. The enemy and friendly members belong
        // to the earlier world and must not be used here.
        WeaponsTest::SetUp();
        // From the thrower's side: a team-mate first, then the enemy.
        const float dir = r.left ? 1.0f : -1.0f;
        game::CharacterController& mate = Place(0, r.left, 4 * dir);
        game::CharacterController& target = Place(0, !r.left, 10 * dir);
        Run(0.3f);
        const float mateHealth = total(mate), targetHealth = total(target);
        // Belly height puts the shot's path through both bodies. The mate at 4 units is in the way
        // of the target at 10.
        const engine::Vec2 at{0, mate.Belly->position().y};
        engine::GameObject& shot = world().Instantiate(r.shot, engine::Vec3{at, 0});
        shot.GetComponent<engine::Rigidbody2D>()->SetVelocity({30 * dir, 0});
        engine::Ref<engine::GameObject> alive(&shot);
        // Stops on the first frame the target loses health, so the parent is read right after the
        // hit. At 30 units per second the target is about a third of a second away; a shot that
        // misses ends at 60 frames and fails below.
        for (int f = 0; f < 60 && total(target) == targetHealth; ++f) world().Frame(kFrame);
        EXPECT_FLOAT_EQ(total(mate), mateHealth) << "its own team is passed through";
        EXPECT_LT(total(target), targetHealth) << "the other team is hurt";
        if (r.sticks) {
            ASSERT_TRUE(alive);
            const engine::Transform* on = shot.transform().parent();
            ASSERT_NE(on, nullptr);
            // Any enemy part will do; it is recognised by sharing the belly's layer.
            EXPECT_EQ(on->gameObject().layer(), target.Belly->gameObject().layer()) << "stuck in an enemy part";
        }
    }
}

}  // namespace
}  // namespace weapons_test
