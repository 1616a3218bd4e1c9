// The free-play tutorial: which controls react at each step, and its end.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "match_fixture.h"

namespace {

using game::IsInteractable;
using game::PlayerData;

class TutorialTest : public testing_support::MatchTest {
protected:
    // Names are the prefix and the index, such as "melee2", which is how the expected lists tell
    // one button from another.
    std::vector<engine::Ref<engine::GameObject>> Buttons(const std::string& prefix, int n) {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(&world().CreateObject(prefix + std::to_string(i)));
        return out;
    }
    // The scene with the drawer's buttons wired into the board before it starts.
    void OpenTutorial(const std::string& mode = "free") {
        // The battle button is not wired here: it comes with the board and shows up as
        // "BattleButton".
        OpenMatch(mode, [&] {
            board->btnChose = Buttons("tab", 3);
            board->btnItemCharacter = Buttons("fighter", 4);
            board->btnItemMelee = Buttons("melee", 4);
            board->btnItemRanged = Buttons("ranged", 7);
            board->btnClearL = &world().CreateObject("clearLeft");
            board->btnClearR = &world().CreateObject("clearRight");
            board->btnReset = &world().CreateObject("reset");
        });
    }
    // The controls that react to presses, by name.
    std::vector<std::string> Live() {
        std::vector<std::string> out;
        auto add = [&](const engine::Ref<engine::GameObject>& b) {
            if (b && IsInteractable(b.get())) out.push_back(b->name());
        };
        // The expected lists follow this order: tabs, fighters, melee, ranged, then battle, the
        // two clears and reset.
        for (auto* list : {&board->btnChose, &board->btnItemCharacter, &board->btnItemMelee, &board->btnItemRanged})
            for (auto& b : *list) add(b);
        for (auto* b : {&board->btnBattle, &board->btnClearL, &board->btnClearR, &board->btnReset}) add(*b);
        return out;
    }
    std::string ShownHint() {
        std::string shown;
        // Walks all hint steps and drops the first three characters of each name. Two hints open
        // at once would read as "Hint1+Hint2" and so match no expected text.
        for (size_t i = 0; i < game::kHintStepNames.size(); ++i)
            if (auto& h = board->HintObject(static_cast<game::HintStep>(i)); h && h->activeSelf())
                shown += (shown.empty() ? "" : "+") + std::string(game::kHintStepNames[i]).substr(3);
        return shown;
    }
};

using Strings = std::vector<std::string>;

TEST_F(TutorialTest, EachStepOpensExactlyTheNextControl) {
    OpenTutorial();
    EXPECT_EQ(ShownHint(), "Hint1");
    EXPECT_EQ(Live(), (Strings{"tab0", "fighter0"}));

    // Each step acts on the state the one before left, so the rows cannot be reordered. No unit is
    // really placed: the rows set spawnLeftHint and spawnRightHint themselves, and the repeated
    // Ac_Hint2 then runs with the left count already at 1. The index pressed has to be the live
    // one, such as melee2 or ranged5.
    struct Step {
        std::function<void()> act;
        const char* hint;
        Strings live;
    } steps[] = {
        {[&] { gm->PressItem("Fighter_Human", board->btnItemCharacter[0].get()); }, "Hint2", {}},
        {[&] { board->Ac_Hint2(); board->spawnLeftHint = 1; }, "Hint3", {}},
        {[&] { board->Ac_Hint2(); }, "Hint3", {}},  // a second left tap changes nothing
        {[&] { board->Ac_Hint3(); board->spawnRightHint = 1; }, "Hint4a", {"tab1"}},
        {[&] { board->Ac_Hint4a(); }, "Hint4b", {"tab1", "melee2"}},
        {[&] { gm->PressItem("Melee_Sword", board->btnItemMelee[2].get()); }, "Hint4c", {"tab1"}},
        {[&] { board->Ac_Hint4c(); }, "Hint5a", {"tab2"}},
        {[&] { board->Ac_Hint5a(); }, "Hint5b", {"ranged5"}},
        {[&] { gm->PressItem("Ranged_Pistol", board->btnItemRanged[5].get()); }, "Hint5c", {}},
        {[&] { board->Ac_Hint5c(); }, "Hint6", {"BattleButton"}},
        {[&] { board->Ac_Hint6(); }, "", {"BattleButton"}},
    };
    int n = 0;
    for (auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        s.act();
        EXPECT_EQ(ShownHint(), s.hint);
        EXPECT_EQ(Live(), s.live);
    }
    // The last hint is already hidden, but only this call stores the tutorial as done and opens
    // the remaining controls.
    board->CompleteHint();
    EXPECT_EQ(PlayerData::TutorialDone(), 1);
    // 22 in all: 3 tabs, 4 fighters, 4 melee, 7 ranged, and the battle, two clear and reset
    // buttons.
    EXPECT_EQ(Live().size(), 3u + 4 + 4 + 7 + 4) << "every control reacts again";
}

TEST_F(TutorialTest, AFinishedTutorialLeavesTheControlsAlone) {
    // Has to be stored before the match opens, since the controls are set up during its first
    // frame.
    PlayerData::SetTutorialDone(1);
    OpenTutorial();
    EXPECT_EQ(ShownHint(), "");
    EXPECT_EQ(Live().size(), 3u + 4 + 4 + 7 + 4);
    // Even asked for directly, the first hint stays hidden once the tutorial is done.
    board->Ac_Hint1();
    EXPECT_EQ(ShownHint(), "");
}

TEST_F(TutorialTest, CampaignRunsNoHintButItsFirstWinEndsTheTutorial) {
    OpenTutorial("campaign");
    board->Ac_Hint1();
    EXPECT_EQ(ShownHint(), "");
    // No hint was ever shown in this mode, yet the call still stores the tutorial as done.
    board->CompleteHint();
    EXPECT_EQ(PlayerData::TutorialDone(), 1);
}

}  // namespace
