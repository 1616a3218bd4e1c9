// The explosives' arming, firing once, their blast variants, the claymore's watch point, the
// land mine's launch, the jaw trap and the effects' lifetimes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "game/core/player_data.h"
#include "game/weapons/explosives/bomb_attack.h"
#include "game/weapons/explosives/claymore.h"
#include "game/weapons/explosives/explosive_fixture.h"
#include "game/weapons/explosives/land_mine_collider.h"
#include "game/weapons/explosives/petrol_gas.h"
#include "game/weapons/explosives/rain_bow.h"
#include "game/weapons/explosives/trap_collider.h"

namespace explosives_test {
namespace {

using engine::GameObject;
using game::CharacterController;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kAt{0, 60};

// The proximity charges: the bomb suit watches from its making, the others from their side's
// battle start; all look first 1 s after arming and then every 0.2 s.
TEST_F(ExplosiveTest, ProximityChargesLookOneSecondAfterArmingThenEveryFifthOfASecond) {
    struct Case {
        const char* item;
        bool waitsForBattle;
        Vec2 enemyOffset;  // where an enemy stands (the claymore watches ahead of itself)
        const char* effect;
    };
    const Case cases[] = {
        {"bomb_Body_L", false, {1, 0}, "BombBlast"},
        {"laserBombVest_Body_L", true, {1, 0}, "LaserBurst_L"},
        {"rainbow_L", true, {15, 0}, "RainbowArc"},
        {"clay_L", true, {4, 1.5f}, "BombBlast"},
    };
    for (bool battleFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (battleFirst ? " placed in battle" : " placed before battle"));
            gm->isBattle = battleFirst;
            Ref<GameObject> item = &Item(c.item, kAt);
            Run(0.5f);
            if (c.waitsForBattle && !battleFirst) {
                // However long it waits, an enemy beside it sets nothing off before the start.
                Target early = MakeTarget(kAt + c.enemyOffset);
                Run(3);
                EXPECT_FALSE(Gone(item));
                world().Destroy(early.object);
                gm->isBattle = true;
                gm->m_StartAction_L.Raise();
            }
            const int effectsBefore = Count(c.effect);
            Run(0.6f);  // 0.6 s after arming (1.1 s after making for those armed at once)
            Target enemy = MakeTarget(kAt + c.enemyOffset);
            const bool armedAtOnce = !c.waitsForBattle || battleFirst;
            if (armedAtOnce) {
                // First look at 1.0 s found nothing; the next is at 1.2 s.
                Run(0.05f);
                EXPECT_FALSE(Gone(item));
                Run(0.1f);
                EXPECT_TRUE(Gone(item));
            } else {
                Run(0.3f);  // 0.9 s after the start: not yet
                EXPECT_FALSE(Gone(item));
                Run(0.15f);
                EXPECT_TRUE(Gone(item));
            }
            EXPECT_EQ(Count(c.effect) - effectsBefore, 1);
            world().Destroy(enemy.object);
            Run(6);  // every effect is gone
            EXPECT_EQ(Count(c.effect), 0);
            gm->isBattle = false;
        }
    }
}

TEST_F(ExplosiveTest, ProximityChargesIgnoreTheirOwnSide) {
    for (const char* item : {"bomb_Body_L", "laserBombVest_Body_L", "rainbow_L", "clay_L"}) {
        SCOPED_TRACE(item);
        gm->isBattle = true;
        Ref<GameObject> o = &Item(item, kAt);
        Target own = MakeTarget(kAt + Vec2{1, 0}, "PlayerL");
        Target ownAhead = MakeTarget(kAt + Vec2{4, 1.5f}, "PlayerL");
        Run(3);
        EXPECT_FALSE(Gone(o));
        world().Destroy(o.get());
        world().Destroy(own.object);
        world().Destroy(ownAhead.object);
        Run(0.1f);
    }
}

// Each variant of the blast: whom it reaches, what it deals, and from where it pushes.
TEST_F(ExplosiveTest, EachChargeBlastsItsOwnVariant) {
    struct Case {
        const char* item;
        std::function<void(GameObject&, Target&)> fire;
        int damage;       // on a part of the enemy side inside the radius
        bool hitsOwnSide;
        bool pushes;
    };
    auto touchBy = [](GameObject& item, Target& t) {
        for (auto* c : item.GetComponents<engine::Component>()) c->OnCollisionEnter2D(Touching(*t.object));
    };
    const Case cases[] = {
        {"bomb_Body_L", [](GameObject& o, Target&) { o.GetComponent<game::BombAttack>()->AreaBlast(); }, 1000, true, true},
        {"rainbow_L", [](GameObject& o, Target&) { o.GetComponent<game::RainBow>()->AreaBlast(); }, 1000, false, false},
        {"petrol_L", touchBy, 800, true, true},
        {"landmine_L", [](GameObject& o, Target&) { o.GetComponent<game::LandMineCollider>()->AreaBlast(); }, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        GameObject& item = Item(c.item, kAt, true);
        Ref<GameObject> kept = &item;
        Target centre = MakeTarget(kAt, "PlayerR");
        Target enemy = MakeTarget(kAt + Vec2{2, 0}, "PlayerR");
        Target own = MakeTarget(kAt + Vec2{-2, 0}, "PlayerL");
        Step();
        c.fire(item, enemy);
        Step();
        EXPECT_EQ(centre.part->hits.size(), c.damage ? 1u : 0u);
        if (c.damage) {
            EXPECT_EQ(centre.part->hits[0].damage, c.damage);
            EXPECT_EQ(enemy.part->hits.at(0).damage, c.damage);
        }
        EXPECT_NEAR(centre.body->velocity().x, 0, 1e-4) << "no push at the centre";
        EXPECT_EQ(enemy.body->velocity().x > 0, c.pushes);
        EXPECT_EQ(own.body->velocity().x < 0, c.pushes && c.hitsOwnSide);
        EXPECT_EQ(own.part->hits.size(), c.damage && c.hitsOwnSide ? 1u : 0u);
        for (GameObject* o : {kept.get(), centre.object, enemy.object, own.object}) world().Destroy(o);
        Run(2);
    }
}

TEST_F(ExplosiveTest, TheClaymoreWatchesAMirroredPointAndPushesAwayFromItself) {
    auto& left = *Item("clay_L", kAt, true).GetComponent<game::Claymore>();
    auto& right = *Item("clay_R", kAt, true).GetComponent<game::Claymore>();
    EXPECT_NEAR(left.FrontPoint().x, kAt.x + left.far.x, 1e-4);
    EXPECT_NEAR(left.FrontPoint().y, kAt.y + left.far.y, 1e-4);
    EXPECT_NEAR(right.FrontPoint().x, kAt.x - right.far.x, 1e-4);
    EXPECT_NEAR(right.FrontPoint().y, kAt.y - right.far.y, 1e-4);

    // An enemy right behind the left mine is outside the watched circle.
    Target behind = MakeTarget(kAt - Vec2{1, 0});
    Step();
    EXPECT_FALSE(left.IsEnemyNear_R());
    // At the front point: found, hit, and pushed away from the mine, not from the point.
    Target ahead = MakeTarget(left.FrontPoint());
    Step();
    EXPECT_TRUE(left.IsEnemyNear_R());
    EXPECT_EQ(left.AreaBlast(), 1);
    Step();
    const Vec2 v = ahead.body->velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_NEAR(v.y / v.x, left.far.y / left.far.x, 1e-3);
    EXPECT_TRUE(behind.part->hits.empty());
}

// Whatever sets the rainbow off is struck by it: every enemy part in its 20-unit watch, near or
// at its edge, ahead of it or above, on either side.
TEST_F(ExplosiveTest, TheRainbowStrikesEveryEnemyWithinItsWatch) {
    struct Side {
        const char* item;
        const char* enemyLayer;
        float ahead;  // the enemies' side of the field
    };
    for (const Side& s : {Side{"rainbow_L", "PlayerR", 1}, Side{"rainbow_R", "PlayerL", -1}}) {
        SCOPED_TRACE(s.item);
        gm->isBattle = true;
        Ref<GameObject> rainbow = &Item(s.item, kAt, true);
        std::vector<Target> enemies;
        for (Vec2 at : {Vec2{3, 0}, Vec2{12, 0}, Vec2{19.5f, 0}, Vec2{14, 14}})
            enemies.push_back(MakeTarget(kAt + Vec2{at.x * s.ahead, at.y}, s.enemyLayer));
        Run(1.1f);  // its first look, 1 s after arming
        ASSERT_TRUE(Gone(rainbow));
        for (const Target& e : enemies) {
            SCOPED_TRACE(e.object->transform().position().x - kAt.x);
            ASSERT_EQ(e.part->hits.size(), 1u);
            EXPECT_EQ(e.part->hits[0].damage, 1000);
            EXPECT_EQ(e.part->hits[0].force, 0);
        }
        for (const Target& e : enemies) world().Destroy(e.object);
        Run(6);
    }
}

// Two contacts in one step, or a look and a contact together: the item acts once.
TEST_F(ExplosiveTest, OneShotItemsActOnceUnderTwoContactsInOneStep) {
    for (const char* name : {"petrol_L", "landmine_L", "trap_L"}) {
        SCOPED_TRACE(name);
        GameObject& item = Item(name, kAt, true);
        Ref<GameObject> kept = &item;
        Target a = MakeTarget(kAt + Vec2{0.5f, 0});
        Target b = MakeTarget(kAt + Vec2{-0.5f, 0});
        Step();
        for (Target* t : {&a, &b})
            for (auto* c : item.GetComponents<engine::Component>()) c->OnCollisionEnter2D(Touching(*t->object));
        // Gas hurts both by its blast, once each; the mine and the trap hurt only the first.
        const bool gas = std::string(name) == "petrol_L";
        EXPECT_EQ(a.part->hits.size(), 1u);
        EXPECT_EQ(b.part->hits.size(), gas ? 1u : 0u);
        for (GameObject* o : {kept.get(), a.object, b.object}) world().Destroy(o);
        Run(2);
    }
}

TEST_F(ExplosiveTest, TheLandMineThrowsTheFighterAlongItsOwnUp) {
    // Upright it throws the torso up; turned a quarter to the left, its up is the world's left.
    for (float angle : {0.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        CharacterController& c = Place(0, true, 0);
        Run(0.5f);
        // Beside the fighter, out of the simulation: only the contact handed to it counts.
        GameObject& mine = Item("landmine_R", c.Belly->position() + Vec2{3, -3}, true);
        Ref<GameObject> kept = &mine;
        mine.transform().SetRotation(angle);
        const Vec2 before = c.Belly->velocity();
        mine.GetComponent<game::LandMineCollider>()->OnCollisionEnter2D(Touching(c.Hip->gameObject()));
        EXPECT_TRUE(mine.destroyMarked());
        Step();
        const Vec2 dv = c.Belly->velocity() - before;
        if (angle == 0) {
            EXPECT_GT(dv.y, 5);
        } else {
            EXPECT_LT(dv.x, -5);
        }
        EXPECT_FALSE(kept);
        world().Destroy(&c.gameObject());
        Run(0.5f);
    }
}

TEST_F(ExplosiveTest, TheTrapClampsOnceRidesWithItsPartAndHonoursTheSoundSetting) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        game::PlayerData::SetSoundOn(soundOn);
        GameObject& trap = Item("trap_R", kAt);
        auto& jaws = *trap.GetComponent<game::TrapCollider>();
        auto snap = std::make_shared<engine::AudioClip>();
        snap->samples.assign(44100, 0.1f);  // one second, so it still sounds when looked at
        jaws.audio->SetClip(engine::AudioClipRef(snap));
        Target first = MakeTarget(kAt + Vec2{2, 0}, "PlayerL");
        Target second = MakeTarget(kAt + Vec2{-2, 0}, "PlayerR");
        Step();
        jaws.OnCollisionEnter2D(Touching(*first.object));
        jaws.OnCollisionEnter2D(Touching(*second.object));
        ASSERT_TRUE(jaws.clamped());
        EXPECT_EQ(first.part->hits.size(), 1u);
        EXPECT_EQ(first.part->hits[0].damage, jaws.damage);
        EXPECT_TRUE(second.part->hits.empty());
        EXPECT_EQ(trap.transform().parent(), &first.object->transform());
        EXPECT_FALSE(trap.GetComponent<engine::BoxCollider2D>()->enabled());
        EXPECT_TRUE(trap.GetComponent<engine::Rigidbody2D>()->isKinematic());
        EXPECT_EQ(trap.GetComponent<engine::AudioSource>()->isPlaying(), soundOn);
        // It rides with the part.
        const Vec2 offset = trap.transform().position().xy() - first.object->transform().position().xy();
        first.body->SetVelocity({5, 0});
        Run(0.5f);
        const Vec2 now = trap.transform().position().xy() - first.object->transform().position().xy();
        EXPECT_NEAR(now.x, offset.x, 0.1);
        EXPECT_NEAR(now.y, offset.y, 0.1);
        // And goes with it.
        Ref<GameObject> held = &trap;
        world().Destroy(first.object);
        world().Destroy(second.object);
        Step();
        EXPECT_FALSE(held);
    }
    game::PlayerData::SetSoundOn(true);
}

TEST_F(ExplosiveTest, AChargeRemovedBeforeTheBattleIsNotCalledAtTheStart) {
    int others = 0;
    gm->m_StartAction_L.Add([&] { ++others; });
    Ref<GameObject> rainbow = &Item("rainbow_L", kAt);
    auto* strike = rainbow->GetComponent<game::RainBow>();
    ASSERT_TRUE(strike);
    world().Destroy(rainbow.get());
    Step();
    Target enemy = MakeTarget(kAt + Vec2{1, 0});
    gm->isBattle = true;
    gm->m_StartAction_L.Raise();
    Run(2);
    EXPECT_EQ(others, 1) << "the other handlers stay";
    EXPECT_EQ(Count("RainbowArc"), 0);
    EXPECT_TRUE(enemy.part->hits.empty());
}

TEST_F(ExplosiveTest, EffectsLastTheirSetTimes) {
    struct Case {
        const char* item;
        const char* effect;
        float life;
    };
    const Case cases[] = {
        {"petrol_L", "GasBlast", 1}, {"landmine_L", "MineBlast", 1}, {"clay_L", "ClaySpray_L", 2},
        {"clay_L", "BombBlast", 1},  {"rainbow_L", "RainbowArc", 5},
    };
    gm->isBattle = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.effect);
        GameObject& item = Item(c.item, kAt);
        Target enemy = MakeTarget(kAt + Vec2{4, 1.5f});
        Step();
        if (auto* clay = item.GetComponent<game::Claymore>()) clay->CheckAndExplode();
        else if (auto* rain = item.GetComponent<game::RainBow>()) rain->CheckAndExplode();
        else
            for (auto* comp : item.GetComponents<engine::Component>()) comp->OnCollisionEnter2D(Touching(*enemy.object));
        EXPECT_TRUE(item.destroyMarked());
        EXPECT_EQ(Count(c.effect), 1);
        Run(c.life - 0.1f);
        EXPECT_EQ(Count(c.effect), 1);
        Run(0.2f);
        EXPECT_EQ(Count(c.effect), 0);
        world().Destroy(enemy.object);
        Step();
    }
}

// A template without its effects still blasts and still goes.
TEST_F(ExplosiveTest, WithoutEffectsTheBlastAndTheRemovalStillHappen) {
    gm->isBattle = true;
    for (const char* name : {"bomb_Body_L", "rainbow_L", "clay_L", "petrol_L", "landmine_L"}) {
        SCOPED_TRACE(name);
        GameObject& item = Item(name, kAt, true);
        Target enemy = MakeTarget(kAt + Vec2{4, 1.5f});
        Target near = MakeTarget(kAt + Vec2{0.5f, 0});
        Step();
        const int objects = static_cast<int>(world().objects().size());
        if (auto* c = item.GetComponent<game::BombAttack>()) c->effect = {}, c->CheckAndExplode();
        if (auto* c = item.GetComponent<game::RainBow>()) c->effect = {}, c->CheckAndExplode();
        if (auto* c = item.GetComponent<game::Claymore>()) c->effect = c->effectL = c->effectR = {}, c->CheckAndExplode();
        if (auto* c = item.GetComponent<game::PetrolGas>()) c->effect = {}, c->OnCollisionEnter2D(Touching(*near.object));
        if (auto* c = item.GetComponent<game::LandMineCollider>()) c->effect = {}, c->OnCollisionEnter2D(Touching(*near.object));
        EXPECT_TRUE(item.destroyMarked());
        EXPECT_EQ(static_cast<int>(world().objects().size()), objects) << "no effect made";
        EXPECT_FALSE(enemy.part->hits.empty() && near.part->hits.empty());
        world().Destroy(enemy.object);
        world().Destroy(near.object);
        Step();
    }
}

}  // namespace
}  // namespace explosives_test
