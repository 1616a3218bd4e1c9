// The whole way from placing an item to wearing or holding it: the side's item event, the search,
// the walk, the body part's touch and the pick-up.
#include <gtest/gtest.h>

#include "game/weapons/melee/armor_manager.h"
#include "game/weapons/melee/shield_manager.h"
#include "game/weapons/melee/stabbing_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

class FetchTest : public MeleeTest {};

TEST_F(FetchTest, AFighterFetchesTheBladeShieldAndArmourPlacedOnItsSide) {
    struct Case {
        const char* item;
        engine::Event game::GameManager::*event;
        bool CharacterController::*flag;
    };
    const Case cases[] = {
        {"sword_L", &game::GameManager::m_FindStab_L, &CharacterController::isWeapon},
        {"shield_Roman_L", &game::GameManager::m_FindShield_L, &CharacterController::isShield},
        {"armor_Leather_L", &game::GameManager::m_FindArmor_L, &CharacterController::isArmor},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        Fresh();
        CharacterController& c = Fighter(true, 0, -4);
        CharacterController& other = Fighter(false, 0, 20);
        Item(k.item, {1, 2});
        (gm->*k.event).Raise();
        Run(6);
        EXPECT_TRUE(c.*k.flag);
        EXPECT_FALSE(other.*k.flag);
    }
}

TEST_F(FetchTest, AnItemOfTheOtherSideIsLeftAlone) {
    CharacterController& c = Fighter(true, 0, -4);
    engine::GameObject& sword = Item("sword_R", {1, 2});
    gm->m_FindStab_L.Raise();
    gm->m_FindStab_R.Raise();
    Run(4);
    EXPECT_FALSE(c.isWeapon);
    EXPECT_FALSE(sword.GetComponent<game::StabbingManager>()->isPicked);
}

}  // namespace
}  // namespace melee_test
