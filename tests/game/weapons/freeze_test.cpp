// The ice blade's freeze on the fighter: 1.2 s of nothing, then the battle again; no second
// freeze for the 3 s after the thaw; a held gun fires again after the thaw; corpses are left
// alone.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/fighter/freezing.h"
#include "game/weapons/firearms/gun2d.h"
#include "game/weapons/firearms/ranged_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::FreezeState;

class FreezeTest : public MeleeTest {
protected:
    static bool Tinted(const CharacterController& c) {
        auto* r = CharacterController::PartOf(c.Belly)->GetComponent<engine::SpriteRenderer>();
        return r->color.r < 0.9f;
    }
    // A right-side enemy in front of a left-side fighter, battle on.
    CharacterController& InBattle() {
        CharacterController& c = Fighter(true, 0, -6);
        Fighter(false, 0, 6);
        gm->Btn_Battle();
        Run(0.2f);
        return c;
    }
};

TEST_F(FreezeTest, HitsAtZeroAndOneSecondFreezeOnceAHitAtFiveAgain) {
    CharacterController& c = InBattle();
    c.ICE_Attack();
    EXPECT_TRUE(c.isIce);
    EXPECT_TRUE(Tinted(c));
    EXPECT_FALSE(c.isAttack);
    Run(1.0f);
    c.ICE_Attack();  // ignored: the thaw stays 1.2 s after the first hit
    Run(0.3f);
    EXPECT_FALSE(Tinted(c));
    EXPECT_TRUE(c.isAttack);
    EXPECT_TRUE(c.isIce);  // still immune
    Run(3.0f);             // 4.3 s after the freeze
    EXPECT_FALSE(c.isIce);
    Run(0.7f);  // 5 s
    c.ICE_Attack();
    EXPECT_TRUE(Tinted(c));
}

TEST_F(FreezeTest, TheImmunityEndsOnTimeThoughTheBattleRestartsMeanwhile) {
    CharacterController& c = InBattle();
    c.ICE_Attack();
    Run(1.3f);
    for (int k = 0; k < 6; ++k) {  // swings and pick-ups restart the battle every half second
        c.Battle_L();
        Run(0.5f);
    }
    EXPECT_FALSE(c.isIce);
}

TEST_F(FreezeTest, AFreezeCancelsPendingCallsAndTheThawResumesTheBattleWithoutAnEvent) {
    CharacterController& c = InBattle();
    bool ran = false;
    c.Invoke([&ran] { ran = true; }, 0.5f);  // a side change waiting, say
    c.ICE_Attack();
    EXPECT_FALSE(c.IsInvoking());
    Run(1.0f);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(c.IsInvoking());
    Run(0.3f);
    EXPECT_TRUE(c.IsInvoking());  // the enemy check runs again
    EXPECT_FALSE(ran);
}

TEST_F(FreezeTest, AFrozenGunStopsAndFiresAgainAfterTheThaw) {
    CharacterController& c = Fighter(true, 0, -6);
    Fighter(false, 0, 6);
    engine::GameObject& pistol = Item("Pistol_L");
    ASSERT_TRUE(c.Pick_Ranged(&pistol));
    gm->Btn_Battle();
    Run(1.0f);
    game::Gun2D* gun = pistol.GetComponent<game::Gun2D>();
    ASSERT_TRUE(gun->IsInvoking());
    c.ICE_Attack();
    EXPECT_FALSE(gun->IsInvoking());
    EXPECT_FALSE(pistol.GetComponent<game::RangedManager>()->isStop);
    Run(1.0f);
    EXPECT_FALSE(gun->IsInvoking());
    Run(1.5f);
    EXPECT_TRUE(gun->IsInvoking());
}

TEST_F(FreezeTest, ACorpseIsNeitherFrozenNorThawed) {
    CharacterController& c = InBattle();
    c.Die();
    c.ICE_Attack();
    EXPECT_FALSE(c.isIce);
    EXPECT_FALSE(Tinted(c));

    Fresh();
    CharacterController& d = InBattle();
    d.ICE_Attack();
    Run(0.5f);
    d.Die();
    Run(1.0f);
    EXPECT_FALSE(d.isAttack);
    EXPECT_FALSE(d.IsInvoking());
}

}  // namespace
}  // namespace melee_test
