// The fighter templates as the game builds them: every part that gets wounded paints into its
// own copy, and each copy holds every rectangle its skin's wound routine paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/pixel_color.h"
#include "game/bodyparts/wound_table.h"
#include "game/core/loaded_game_data.h"

namespace bodyparts_test {
namespace {

// `leftSlack`: the ragged edge of a wound block reaches one column further left.
void ExpectHolds(const engine::Texture& t, const std::optional<game::PixelBox>& box, const std::string& what,
                 int leftSlack = 0) {
    // A missing box means the rule paints no such rectangle, so there is nothing to hold.
    if (!box) return;
    // Both box ends are inclusive: on a texture 64 wide, x1 may be 63 but not 64. With a slack of
    // 1, a box starting at column 0 fails, because its ragged edge would need column -1.
    EXPECT_GE(box->x0 - leftSlack, 0) << what;
    EXPECT_LT(box->x1, t.width()) << what;
    EXPECT_GE(box->y0, 0) << what;
    EXPECT_LT(box->y1, t.height()) << what;
}

class FighterTemplates : public ::testing::TestWithParam<const char*> {
protected:
    FighterTemplates() {
        testing_support::UseGameData(world);
    }
    engine::World world;
};

TEST_P(FighterTemplates, PartsPaintTheirOwnCopyWhichHoldsEveryWoundRectangle) {
    // Two fighters of one template are compared part by part below, which relies on both child
    // searches giving the parts in the same order.
    engine::GameObject& a = world.Instantiate(GetParam(), {0, 0, 0});
    engine::GameObject& b = world.Instantiate(GetParam(), {5, 0, 0});
    std::vector<game::BodyPart*> parts = a.GetComponentsInChildren<game::BodyPart>();
    std::vector<game::BodyPart*> others = b.GetComponentsInChildren<game::BodyPart>();
    // These two checks stop the test before the loop, which indexes both lists with the same i.
    ASSERT_EQ(parts.size(), 12u);
    ASSERT_EQ(others.size(), 12u);
    for (size_t i = 0; i < parts.size(); ++i) {
        game::BodyPart& p = *parts[i];
        std::optional<game::Skin> skin = p.skin();
        ASSERT_TRUE(skin) << p.name();
        EXPECT_EQ(p.bodyParts.size(), 12u) << p.name();
        EXPECT_TRUE(p.player) << p.name();
        EXPECT_GT(p.health, 0) << p.name();
        // A skeleton part has no texture, so the remaining checks, which dereference it, are
        // skipped.
        if (*skin == game::Skin::Bone) {
            EXPECT_FALSE(p.texture) << p.name();
            continue;
        }
        ASSERT_TRUE(p.texture) << p.name();
        EXPECT_NE(p.texture, others[i]->texture) << "each fighter paints its own copy";
        auto* renderer = p.GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->currentSprite()->texture, p.texture) << p.name() << " shows its copy";
        const game::WoundRule& rule = game::WoundTable::Current().rule(*skin, game::WoundOf(p.body).part);
        ExpectHolds(*p.texture, rule.always, p.name());
        // Of the three rectangles, the wound alone gets the slack column, for its ragged left
        // edge.
        ExpectHolds(*p.texture, rule.wound, p.name(), 1);
        ExpectHolds(*p.texture, rule.hole, p.name());
        // Each lower leg holds a painter for both sides, so both canvases are checked. The box
        // reads x0, x1, y0, y1 and therefore needs a canvas at least 61 wide and 6 high.
        if (game::WoundOf(p.body).part == game::WoundPart::LowLeg)
            for (const auto* painter : {p.pixel_L.get(), p.pixel_R.get()}) {
                ASSERT_TRUE(painter && painter->canvas()) << p.name();
                ExpectHolds(*painter->canvas(), game::PixelBox{31, 60, 0, 5}, p.name() + " leg painter");
            }
    }
}

INSTANTIATE_TEST_SUITE_P(ItemTemplates, FighterTemplates,
                         ::testing::Values("Ragdoll_L", "Ragdoll_R", "Android_L", "Android_R",
                                           "Bamboo_L", "Bamboo_R", "Bone_L", "Bone_R"));

}  // namespace
}  // namespace bodyparts_test
