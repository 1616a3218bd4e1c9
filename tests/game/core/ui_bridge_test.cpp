// Text and interactable flags reach the drawn control when there is one, else the stand-in.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/ui_bridge.h"
#include "game_fixture.h"

namespace {

// The bridge is run on an object with a drawn label and button, on a bare one and on null. Setters
// are followed by a look at the component itself or by the bridge's own getters.
class UiBridgeTest : public testing_support::GameStateTest {};

TEST_F(UiBridgeTest, DrawnControlsFirstThenStandIns) {
    auto& drawn = world().CreateObject("drawn");
    auto* label = drawn.AddComponent<engine::ui::Label>();
    auto* button = drawn.AddComponent<engine::ui::Button>();
    auto& bare = world().CreateObject("bare");

    game::SetText(&drawn, "12");
    game::SetInteractable(&drawn, false);
    EXPECT_EQ(label->text, "12");
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(drawn.GetComponent<game::TextField>(), nullptr) << "no stand-in beside a drawn control";

    game::SetText(&bare, "7");
    game::SetInteractable(&bare, false);
    EXPECT_EQ(game::GetText(&bare), "7");
    EXPECT_FALSE(game::IsInteractable(&bare));
    // An object with neither a button nor a stored flag counts as interactable.
    EXPECT_TRUE(game::IsInteractable(&world().CreateObject("untouched")));

    // On null the setter does nothing, the text reads empty and the control does not react.
    game::SetText(nullptr, "x");
    EXPECT_EQ(game::GetText(nullptr), "");
    EXPECT_FALSE(game::IsInteractable(nullptr));
}

}  // namespace
