// The settings popup of a free-play match: the sound buttons follow the stored setting, the
// home button ends the match and goes home, closing leaves the match as it was.
#include <gtest/gtest.h>

#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/core/scene_names.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_settings.h"
#include "screens_fixture.h"

namespace {

// The tests load the match scene directly, without the start-up and home screens, and call the
// button handlers themselves. The pointer from OpenMatch belongs to the scene just loaded, so it
// has to be fetched again after another load.
struct SettingsTest : testing_support::ScreensTest {
    game::PanelSettings* OpenMatch() {
        world().LoadSceneNow(game::kGameplayScene);
        Run(0.1f);
        return world().FindObjectOfType<game::PanelGameplay>()->panelSetting->GetComponent<game::PanelSettings>();
    }
    void Open(game::PanelSettings* s) {
        world().FindObjectOfType<game::PanelGameplay>()->Btn_Setting();
        // An ASSERT in a helper ends the helper and not the test that called it. The test records
        // the failure and goes on.
        ASSERT_TRUE(s->gameObject().activeSelf());
    }
};

TEST_F(SettingsTest, TheSoundButtonsShowTheStoredSetting) {
    game::PanelSettings* settings = OpenMatch();
    ASSERT_NE(settings, nullptr);
    Open(settings);
    EXPECT_TRUE(settings->btnSoundOn->activeSelf()) << "a first run has sound on";
    EXPECT_FALSE(settings->btnSoundOff->activeSelf());
    // The handlers are named after the button that is showing: Btn_SoundOn switches the sound off,
    // and Btn_SoundOff switches it on again.
    settings->Btn_SoundOn();
    EXPECT_FALSE(game::PlayerData::SoundOn());
    EXPECT_FALSE(settings->btnSoundOn->activeSelf());
    EXPECT_TRUE(settings->btnSoundOff->activeSelf());
    settings->Btn_ExitPopup();
    Open(settings);
    EXPECT_TRUE(settings->btnSoundOff->activeSelf());

    // A new load of the scene keeps the setting.
    settings = OpenMatch();
    // This is the popup of the new scene, so its buttons can show sound off only if they are set
    // from the stored value and not from their own starting state.
    Open(settings);
    EXPECT_FALSE(settings->btnSoundOn->activeSelf());
    EXPECT_TRUE(settings->btnSoundOff->activeSelf());
    settings->Btn_SoundOff();
    EXPECT_TRUE(game::PlayerData::SoundOn());
    EXPECT_TRUE(settings->btnSoundOn->activeSelf());
}

TEST_F(SettingsTest, ClosingLeavesTheBattleAndHomeEndsIt) {
    game::PanelSettings* settings = OpenMatch();
    game::GameManager* gm = game::GameManager::Instance.get();
    game::GameController* board = game::GameController::Instance.get();
    engine::GameObject& unit = world().CreateObject("Unit");
    // One unit on the board and a running battle give both ways out something to keep or to lose.
    // Closing must leave both alone, while going home must end the battle and empty the list.
    board->AddObject_Left(&unit, 1);
    gm->isBattle = true;

    Open(settings);
    settings->Btn_ExitPopup();
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_TRUE(gm->isBattle);
    EXPECT_EQ(board->listObject_Left.size(), 1u);

    Open(settings);
    settings->Btn_Exit();
    // These checks run before any further time passes, so Btn_Exit has to do the clearing itself
    // and not leave it to the change of scene.
    EXPECT_FALSE(gm->isBattle);
    EXPECT_TRUE(board->listObject_Left.empty()) << "the match is cleared before the home loading shows";
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_TRUE(settings->panelLoadHome->activeSelf());
    EXPECT_TRUE(RunUntilScene(game::kHomeScene, 4.5f));
}

}  // namespace
