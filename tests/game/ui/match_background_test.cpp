// The match background: the look chosen by mode, level and map, the scroller's offset, and the
// look on the map a free-play match builds, kept when the map is built again.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/core/player_data.h"
#include "game/core/scene_names.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/bg_loop.h"
#include "game/ui/bg_manager.h"
#include "screens_fixture.h"

namespace {

using game::BackgroundLook;

// Checks the match background at three depths: the rule that picks a look, the scroller that moves
// a picture, and the look that a loaded match really shows. The rule is a plain function tested
// from a table. The scroller runs in a bare world with one sprite of known width, so its offsets
// can be worked out by hand. The last test loads the gameplay scene for a map of each look, then
// rebuilds the map and checks again.
TEST(MatchBackground, TheLookFollowsTheLevelInTheCampaignAndTheMapOtherwise) {
    // In the campaign, levels 10 to 14 are tinted and 15 to 19 scroll, whatever the map. Otherwise
    // the level is ignored: map 3 is tinted and map 4 scrolls. Other values listed here, negative
    // ones included, give the plain look.
    struct Case {
        bool campaign;
        int level, map;
        BackgroundLook look;
    } cases[] = {
        {true, 15, 4, BackgroundLook::Scrolling}, {true, 19, 0, BackgroundLook::Scrolling},
        {true, 10, 4, BackgroundLook::Tinted},    {true, 14, 4, BackgroundLook::Tinted},
        {true, 9, 4, BackgroundLook::Plain},      {true, 20, 3, BackgroundLook::Plain},
        {true, 0, 4, BackgroundLook::Plain},      {true, 30, 4, BackgroundLook::Plain},
        {true, -1, 4, BackgroundLook::Plain},     {false, 15, 4, BackgroundLook::Scrolling},
        {false, 12, 3, BackgroundLook::Tinted},   {false, 15, 0, BackgroundLook::Plain},
        {false, 0, 6, BackgroundLook::Plain},     {false, 0, 7, BackgroundLook::Plain},
        {false, 0, -1, BackgroundLook::Plain},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ChooseBackground(c.campaign, c.level, c.map), c.look)
            << (c.campaign ? "campaign" : "free play") << " level " << c.level << " map " << c.map;
}

class ScrollerTest : public ::testing::Test {
protected:
    engine::World world;
    game::BGLoop* loop = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    void SetUp() override {
        engine::GameObject& bg = world.CreateObject("Background");
        // A start away from the origin shows that scrolling is measured from the picture's own
        // place and leaves y alone.
        bg.transform().SetLocalPosition({2, 3, 5});
        picture = bg.AddComponent<engine::SpriteRenderer>();
        auto texture = std::make_shared<engine::Texture>(200, 100);
        picture->SetSprite(engine::Sprite::Create(texture, {0.5f, 0.5f}, 10));  // 20 units wide
        loop = bg.AddComponent<game::BGLoop>();
    }
};

TEST_F(ScrollerTest, TheOffsetGrowsWithoutWrappingAndThePictureRepeats) {
    world.Advance(100.0f, 1.0f / 50);
    EXPECT_NEAR(loop->offset, 5.0f, 1e-3f) << "0.5 moves a twentieth of a width per second, never wrapped";
    // 5.25 widths: the picture sits a quarter of its width left of its place, its copy beside it.
    world.Advance(5.0f, 1.0f / 50);
    // The whole widths drop out of 5.25, and the remaining 0.25 of 20 units is 5, so x goes from 2
    // to -3.
    EXPECT_NEAR(loop->transform().localPosition().x, 2.0f - 5.0f, 0.05f);
    ASSERT_EQ(loop->transform().children().size(), 1u);
    // The copy sits one width to the right. With the picture at -3 covering -13 to 7, the copy
    // covers 7 to 27 and no gap opens.
    EXPECT_EQ(loop->transform().children()[0]->localPosition().x, 20.0f);
    EXPECT_EQ(loop->transform().localPosition().y, 3.0f);
}

TEST_F(ScrollerTest, SpeedAndEnablingDecideTheMovement) {
    loop->scrollSpeed = 0;
    world.Advance(2.0f);
    EXPECT_EQ(loop->offset, 0.0f);
    loop->scrollSpeed = -1;
    world.Advance(1.0f);
    // The offset changes by a tenth of the speed per second, so a speed of -1 gives -0.1 and
    // scrolls the other way.
    EXPECT_NEAR(loop->offset, -0.1f, 1e-4f);
    loop->SetEnabled(false);
    world.Advance(1.0f);
    EXPECT_NEAR(loop->offset, -0.1f, 1e-4f) << "disabled: still, the offset kept";
    loop->SetEnabled(true);
    world.Advance(1.0f);
    EXPECT_NEAR(loop->offset, -0.2f, 1e-4f);
}

struct BackgroundSceneTest : testing_support::ScreensTest {
    // Looks the picture up afresh on each call, since a map reset destroys the old one. Gives null
    // when there is no chooser or no current background.
    engine::SpriteRenderer* Background() {
        auto* chooser = world().FindObjectOfType<game::BGManager>();
        engine::GameObject* bg = chooser ? chooser->CurrentBackground() : nullptr;
        return bg ? bg->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
};

TEST_F(BackgroundSceneTest, EachFreePlayMapGetsItsLookAndKeepsItWhenBuiltAgain) {
    for (int map : {4, 3, 0}) {
        SCOPED_TRACE(map);
        game::PlayerData::SetSelectedMap(map);
        world().LoadSceneNow(game::kGameplayScene);
        Run(0.5f);
        Shot("match_map" + std::to_string(map));
        // The first pass checks the map as the scene loaded it, the second the one built by the
        // reset at the end of the first.
        for (int build = 0; build < 2; ++build) {
            engine::SpriteRenderer* picture = Background();
            ASSERT_NE(picture, nullptr);
            auto* loop = picture->GetComponent<game::BGLoop>();
            // The tint is read from the manager, so changing the colour there does not break the
            // test, provided the untinted maps keep a different one.
            const engine::Color tint = world().FindObjectOfType<game::BGManager>()->color;
            EXPECT_EQ(loop != nullptr && loop->enabled(), map == 4);
            if (map == 4) { EXPECT_GT(loop->offset, 0.0f); }
            EXPECT_EQ(picture->color == tint, map == 3);
            // A reset of free play builds the map afresh.
            engine::Ref<engine::GameObject> old(&picture->gameObject());
            game::SpawnManager::Instance->ResetMap();
            Run(0.2f);
            ASSERT_FALSE(old);
        }
    }
}

}  // namespace
