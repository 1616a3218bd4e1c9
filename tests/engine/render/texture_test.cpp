// Textures: copies independent of their source, writes that never leave the image, uploads
// only after Apply.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

using namespace engine;

// Both renderers start from one Sprite and one Texture, so a write that leaked through shared
// storage would show up in cb or in shared.
TEST(Texture, CopiesNeverShareWritesWithTheSourceOrEachOther) {
    World world;
    auto shared = std::make_shared<Texture>(8, 8, Color::White(), "limb");
    auto sprite = Sprite::Create(shared, {0.5f, 0.5f});
    auto* a = world.CreateObject("a").AddComponent<SpriteRenderer>();
    auto* b = world.CreateObject("b").AddComponent<SpriteRenderer>();
    a->SetSprite(sprite);
    b->SetSprite(sprite);

    // MakeWritableCopy also switches the renderer to a sprite that shows the copy, with the rect
    // unchanged. The sprite passed to SetSprite is left alone, because other renderers may still
    // draw it.
    TexturePtr ca = a->MakeWritableCopy();
    TexturePtr cb = b->MakeWritableCopy();
    ASSERT_TRUE(ca && cb);
    ca->SetPixel(3, 3, Color::Black());
    ca->Apply();

    EXPECT_EQ(ca->GetPixel(3, 3), Color::Black());
    EXPECT_EQ(cb->GetPixel(3, 3), Color::White());
    EXPECT_EQ(shared->GetPixel(3, 3), Color::White());
    EXPECT_EQ(a->currentSprite()->texture, ca);
    EXPECT_EQ(a->currentSprite()->rect, sprite->rect);
    EXPECT_EQ(sprite->texture, shared);  // the shared sprite still shows the source

    // Copying again copies what is shown now, wounds included.
    TexturePtr again = a->MakeWritableCopy();
    EXPECT_EQ(again->GetPixel(3, 3), Color::Black());
}

TEST(Texture, OutOfRangeCoordinatesLandOnTheNearestEdge) {
    Texture t(4, 3, Color::Clear());
    struct Case {
        int x, y;   // written
        int ex, ey;  // pixel that changes
    };
    // Each pair of axes clamps on its own: on this 4x3 image {4, 3} is one past the end both ways
    // and lands on (3, 2), while {9, 1} keeps its row and moves only to column 3.
    const Case cases[] = {{-5, 1, 0, 1}, {9, 1, 3, 1}, {2, -1, 2, 0}, {2, 99, 2, 2}, {-1, -1, 0, 0}, {4, 3, 3, 2}};
    for (const Case& c : cases) {
        // Clearing before each case makes the count below cover this write alone.
        t.Fill(Color::Clear());
        t.SetPixel(c.x, c.y, Color::White());
        int changed = 0;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                if (t.GetPixel(x, y) == Color::White()) ++changed;
        // Exactly one changed pixel rules out a write that is dropped, as well as one that spills
        // into a neighbouring row.
        EXPECT_EQ(changed, 1) << c.x << "," << c.y;
        EXPECT_EQ(t.GetPixel(c.ex, c.ey), Color::White()) << c.x << "," << c.y;
        EXPECT_EQ(t.GetPixel(c.x, c.y), Color::White()) << "reads clamp the same way";
    }
    // An image without pixels has no nearest edge to clamp to, so a read gives Clear.
    Texture empty(0, 0);
    empty.SetPixel(0, 0, Color::White());  // nothing to write into, and no crash
    EXPECT_EQ(empty.GetPixel(0, 0), Color::Clear());
}

TEST(Texture, TheGpuCopyIsRefreshedOnlyAfterApply) {
    OffscreenTarget target(16, 16);
    Painter painter(target.renderer());
    auto tex = std::make_shared<Texture>(2, 2, Color::White());
    // The quad fills the 16x16 target, so each of the four texels covers 8x8 pixels and (4, 4)
    // lies well inside one of them.
    const Vec2 q[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    painter.DrawTexture(tex, {0, 0, 2, 2}, q, Color::White());
    EXPECT_EQ(painter.uploads(), 1u);
    // i % 2 picks the column and i / 50 the row (0 for the first fifty writes, 1 for the rest), so
    // all four texels turn black.
    for (int i = 0; i < 100; ++i) tex->SetPixel(i % 2, i / 50, Color::Black());
    painter.DrawTexture(tex, {0, 0, 2, 2}, q, Color::White());
    EXPECT_EQ(painter.uploads(), 1u);  // written but not applied: the old picture
    EXPECT_EQ(target.PixelAt(4, 4), Color::White());
    tex->Apply();
    painter.DrawTexture(tex, {0, 0, 2, 2}, q, Color::White());
    EXPECT_EQ(painter.uploads(), 2u);
    EXPECT_EQ(target.PixelAt(4, 4), Color::Black());
    // This drops the test's only reference, so the count can reach zero only if the painter's
    // cache does not keep the texture alive itself.
    tex.reset();
    painter.EndFrame();
    EXPECT_EQ(painter.cachedTextures(), 0u);  // the GPU copy goes with the texture
}
