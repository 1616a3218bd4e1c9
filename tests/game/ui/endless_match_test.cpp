// An endless match in the real endless scene: the drawer's buttons are the shop's, a press
// charges the item's price, a tower's fall shows the winner's end panel, the reset button
// starts the whole match again and the end panel's replay loads the scene anew.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/core/player_data.h"
#include "game/core/scene_names.h"
#include "game/modes/endless/endless_manager.h"
#include "game/modes/endless/endless_scene.h"
#include "game/modes/endless/panel_progress_endless.h"
#include "game/modes/endless/tower_manager.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/screen_fixture.h"

namespace {

using game::EndlessManager;
using game::PlayerData;

// Runs the real endless scene and operates it through its own buttons, found by object name. The
// fixture registers and loads the scene, lets one frame pass so that the objects can start, and
// then looks up the managers. Those pointers belong to the loaded scene, so Find must run again
// after every load.
class EndlessMatchTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The scene must be registered before it can be loaded by name below.
        game::RegisterEndlessScene(world(), testing_support::DataDir());
        PlayerData::SetTutorialDone(1);
        world().LoadSceneNow(game::kEndlessScene);
        world().Frame(kDt);
        Find();
    }
    void Find() {
        gm = game::GameManager::Instance.get();
        board = game::GameController::Instance.get();
        bar = world().FindObjectOfType<game::PanelGameplay>();
        m = world().FindObjectOfType<EndlessManager>();
    }
    engine::GameObject* Named(const std::string& name) {
        // Goes through the world's whole object list, so hidden panels are found too, and returns
        // the first object with the name or null.
        for (const auto& o : world().objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }
    void Click(const std::string& name) {
        engine::GameObject* o = Named(name);
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<engine::ui::Button>()->onClick.Raise();
    }
    EndlessManager* m = nullptr;
};

TEST_F(EndlessMatchTest, TheDrawerIsTheShop) {
    ASSERT_NE(m, nullptr);
    ASSERT_NE(game::RootManager::Instance.get(), nullptr);
    EXPECT_TRUE(game::RootManager::Instance->isEndless);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
    EXPECT_NE(Named("Buy_Fighter_Robot"), nullptr);
    EXPECT_EQ(Named("Fighter_Robot"), nullptr) << "named after the shop's operation";
    EXPECT_FALSE(Named("Melee_CrownSceptre")->activeSelf()) << "the shop does not sell it";
    EXPECT_FALSE(board->btn_Battle->activeSelf()) << "the endless match begins by itself";
    Click("Buy_Fighter_Robot");
    EXPECT_EQ(m->listPeople.size(), 1u);
    // The charge is compared with the price the manager recorded, so the test holds when the
    // shop's prices change.
    EXPECT_EQ(PlayerData::EndlessCoins(), 500 - gm->coinCurrent);
    EXPECT_GT(gm->coinCurrent, 0);
    EXPECT_FALSE(gm->selected()) << "a shop press selects nothing for the field";
}

TEST_F(EndlessMatchTest, FallResetAndReplay) {
    game::TowerManager* left = m->leftTower.get();
    engine::GameObject* rightWins = Named("PanelEndRightWins");
    // One point more than the remaining health is sure to bring the tower down, and the opposite
    // side wins.
    left->TakeDamage(left->health + 1);
    EXPECT_TRUE(rightWins->activeSelf());
    EXPECT_FALSE(Named("PanelEndLeftWins")->activeSelf());
    EXPECT_TRUE(board->btn_Battle->activeSelf());

    bar->Btn_Reset();
    EXPECT_FALSE(rightWins->activeSelf());
    EXPECT_TRUE(left->gameObject().activeSelf());
    // The reset revives the same tower object, so the pointer taken at the start is still used
    // here. The replay below loads new objects, and the towers are then reached through m again.
    EXPECT_EQ(left->health, m->health);
    EXPECT_TRUE(gm->isBattle);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);

    m->rightTower->TakeDamage(m->health + 1);
    ASSERT_TRUE(Named("PanelEndLeftWins")->activeSelf());
    // Any value other than the starting 500 will do; it shows that the balance changes with the
    // new scene and not with the button.
    PlayerData::SetEndlessCoins(1234);
    Named("PanelEndLeftWins")->GetComponent<game::PanelEndLeftWins>()->BtnReplay();
    EXPECT_EQ(PlayerData::EndlessCoins(), 1234) << "the replay itself changes no stored value";
    // The replay only requests the load, so frames have to pass before the new scene's objects are
    // looked up.
    world().Frame(kDt);
    world().Frame(kDt);
    Find();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(world().sceneName(), game::kEndlessScene);
    EXPECT_FALSE(Named("PanelEndLeftWins")->activeSelf());
    EXPECT_TRUE(m->rightTower->gameObject().activeSelf());
    EXPECT_EQ(m->wave, 0);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
}

}  // namespace
