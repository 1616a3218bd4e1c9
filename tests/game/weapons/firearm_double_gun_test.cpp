// The paired guns: their reach from the holder, the burst count, and their ties to the battle
// events and to their holder's life.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/fighter/freezing.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/double_gun.h"

namespace weapons_test {
namespace {

using game::DoubleGun;
using game::DoubleGunItemType;

class DoubleGunTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        holder = &Place(0, true, 0);
        Run(0.1f);
    }
    // A gun in the holder's right hand whose shots are counted.
    DoubleGun& Gun(DoubleGunItemType kind, int limit = 5, float time = 0.5f) {
        engine::GameObject& o = world().CreateObject("pair");
        o.SetActive(false);
        o.SetLayer(world().layers().NameToLayer(game::Gun2D::HeldLayerName(true)));
        o.transform().SetParent(&holder->LowerHandRight->transform(), false);
        engine::GameObject& muzzle = world().CreateObject("muzzle", &o.transform());
        auto* g = o.AddComponent<DoubleGun>();
        g->item = kind;
        g->limit = limit;
        g->time = time;
        g->str = "FighterR";
        g->bulletSpawnPoint = &muzzle;
        g->bulletPrefab_L.name = "TestShot_L";
        g->bulletPrefab_L.target = &world().templates().Get("TestShot_L");
        o.SetActive(true);
        return *g;
    }
    // A target whose first child lies `d` from the holder's middle torso, along +x.
    engine::GameObject& TargetAt(float d) {
        engine::GameObject& t = world().CreateObject("enemy");
        t.SetTag("FighterR");
        engine::GameObject& c = world().CreateObject("head", &t.transform());
        c.transform().SetPosition(engine::Vec3{holder->Belly->position() + engine::Vec2{d, 0}, 0});
        return t;
    }
    game::CharacterController* holder = nullptr;
};

TEST_F(DoubleGunTest, BurstGunFiresWithinSeventyUnitsOnly) {
    for (float d : {70.0f, 70.01f}) {
        SCOPED_TRACE(d);
        engine::GameObject& t = TargetAt(d);
        DoubleGun& g = Gun(DoubleGunItemType::M249, 100);
        world().Frame(kFrame);
        const int before = TestShot::made;
        g.FireBurst();
        EXPECT_EQ(TestShot::made - before, d <= 70 ? 1 : 0);
        EXPECT_EQ(g.numBullet, d <= 70 ? 1 : 0);  // out of reach: not even counted
        world().Destroy(&t);
        world().Destroy(&g.gameObject());
        world().Frame(kFrame);
    }
}

TEST_F(DoubleGunTest, PistolReachesFiftyFromTheTargetsFirstChild) {
    TargetAt(50);
    DoubleGun& g = Gun(DoubleGunItemType::M1911);
    world().Frame(kFrame);
    g.FireSingle();
    EXPECT_EQ(TestShot::made, 1);
    g.character->Belly->transform().Translate({-0.5f, 0});
    world().Frame(kFrame);
    g.FireSingle();
    EXPECT_EQ(TestShot::made, 1);
}

TEST_F(DoubleGunTest, BurstOfLimitFiveIsFourShotsThenAPause) {
    TargetAt(20);
    DoubleGun& g = Gun(DoubleGunItemType::M249, 5, 0.5f);
    world().Frame(kFrame);
    g.Battle();
    EXPECT_EQ(ShotsWithin(0.38f), 4);  // 0.0 .. 0.3
    EXPECT_EQ(ShotsWithin(0.5f), 0);   // the fifth call reloads; the pause is `time`
    EXPECT_EQ(ShotsWithin(0.4f), 4);
}

TEST_F(DoubleGunTest, BattleStartArmsOnceAndAGoneGunLeavesTheEvents) {
    TargetAt(20);
    DoubleGun& g = Gun(DoubleGunItemType::M1911, 1, 1.0f);
    world().Frame(kFrame);
    const size_t listeners = gm->m_StartAction_R.size();
    gm->m_StartAction_L.Raise();
    gm->m_StartAction_R.Raise();  // both events reach every paired gun
    EXPECT_EQ(ShotsWithin(2.05f), 2);  // one timer: shots at 1 and 2 s
    world().Destroy(&g.gameObject());
    world().Frame(kFrame);
    EXPECT_EQ(gm->m_StartAction_R.size(), listeners - 1);
    gm->m_StartAction_R.Raise();  // nothing is called on the removed gun
}

TEST_F(DoubleGunTest, StopsWithItsHolder) {
    TargetAt(20);
    DoubleGun& g = Gun(DoubleGunItemType::M249, 100);
    world().Frame(kFrame);
    g.Battle();
    EXPECT_GT(ShotsWithin(0.3f), 0);
    holder->breakHand = true;
    EXPECT_EQ(ShotsWithin(1.0f), 0);
    EXPECT_FALSE(g.IsInvoking());
    holder->breakHand = false;
    holder->isDie = true;
    g.Battle();
    EXPECT_EQ(ShotsWithin(1.0f), 0);
}

TEST_F(DoubleGunTest, HoldsItsFireWhileTheHolderIsFrozenAndFiresAgainAfterTheThaw) {
    struct Case {
        DoubleGunItemType kind;
        float time;
    } cases[] = {{DoubleGunItemType::M249, 0.5f}, {DoubleGunItemType::M1911, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == DoubleGunItemType::M249 ? "burst gun" : "pistol");
        NewWorld();
        SetUp();
        TargetAt(20);
        DoubleGun& g = Gun(c.kind, 100, c.time);
        world().Frame(kFrame);
        g.Battle();
        ASSERT_GT(ShotsWithin(1.5f), 0);
        const size_t listeners = gm->m_StartAction_R.size();
        holder->ICE_Attack();
        EXPECT_EQ(ShotsWithin(game::FreezeState::kThawDelay - 0.05f), 0) << "frozen hands do not fire";
        Run(0.1f);
        ASSERT_TRUE(holder->isIce) << "thawed, still immune";
        EXPECT_GT(ShotsWithin(1.5f), 0) << "the pair fires again after the thaw";
        EXPECT_TRUE(g.IsInvoking());
        // A later battle start still reaches it: the freeze did not take it off the events (the
        // thaw's own battle start emptied the holder's side event, as every battle start does).
        EXPECT_EQ(gm->m_StartAction_R.size(), listeners);
        g.StopAllAction();
        gm->m_StartAction_R.Raise();
        EXPECT_GT(ShotsWithin(1.5f), 0);
    }
}

}  // namespace
}  // namespace weapons_test
