// A grid lays its children out on every layout pass: from the top-left with padding and
// spacing, as many columns as the width holds, rows centred under a centred alignment, cells
// widened to fill a row, rows balanced, the height following the rows, some children left out.
#include <gtest/gtest.h>

#include "engine/ui/grid_layout.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::GridLayout;
using engine::ui::RectTransform;
using ui_test::UiFixture;

struct Grid : UiFixture {
    engine::GameObject* box = nullptr;
    GridLayout* grid = nullptr;
    std::vector<engine::GameObject*> cells;

    // A box of `size` centred on the canvas with `count` cells in it.
    void Make(Vec2 size, int count) {
        box = &Element("Box", canvasObject, {0.5f, 0.5f}, size);
        grid = box->AddComponent<GridLayout>();
        for (int i = 0; i < count; ++i) cells.push_back(&Element("Cell", *box, {0.5f, 0.5f}, {1, 1}));
    }
    // A cell's screen rectangle as (left, bottom) and (right, top) relative to the box's top-left.
    std::pair<Vec2, Vec2> Placed(int i) {
        canvas->Layout();
        Vec2 c[4], b[4];
        cells[i]->GetComponent<RectTransform>()->ScreenCorners(c);
        box->GetComponent<RectTransform>()->ScreenCorners(b);
        const Vec2 topLeft = b[3];
        return {{c[0].x - topLeft.x, topLeft.y - c[0].y}, {c[2].x - topLeft.x, topLeft.y - c[2].y}};
    }
    float BoxHeight() { return box->GetComponent<RectTransform>()->size().y; }
};

TEST_F(Grid, FillsRowsFromTheTopLeftAsTheWidthAllows) {
    Make({400, 300}, 5);
    grid->cellSize = {80, 50};
    grid->spacing = {10, 6};
    grid->padding = {6, 6, 4, 0};
    // (400 - 12 + 10) / 90 = 4.4: four columns, the fifth cell starts the second row.
    EXPECT_EQ(Placed(0), (std::pair<Vec2, Vec2>{{6, 54}, {86, 4}}));
    EXPECT_EQ(Placed(3), (std::pair<Vec2, Vec2>{{276, 54}, {356, 4}}));
    EXPECT_EQ(Placed(4), (std::pair<Vec2, Vec2>{{6, 110}, {86, 60}}));
    // A narrower box reflows on the next pass.
    box->GetComponent<RectTransform>()->sizeDelta = {200, 300};
    EXPECT_EQ(Placed(2), (std::pair<Vec2, Vec2>{{6, 110}, {86, 60}}));
}

TEST_F(Grid, CentresEachRowAndTheBlockUnderACentredAlignment) {
    Make({1040, 400}, 7);
    grid->cellSize = {230, 150};
    grid->spacing = {20, 30};
    grid->columns = 4;
    grid->padding = {0, 0, 10, 0};
    grid->alignment = engine::TextAnchor::MiddleCenter;
    canvas->Layout();
    // Four in the first row, three centred under them; the block centred in what the padding leaves.
    EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{-375, 85}));
    EXPECT_EQ(cells[3]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{375, 85}));
    EXPECT_EQ(cells[4]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{-250, -95}));
    EXPECT_EQ(cells[6]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{250, -95}));
}

TEST_F(Grid, StretchedBalancedCellsFillTheirRowsAndTheHeightFollows) {
    Make({720, 10}, 8);
    grid->cellSize = {110, 38};
    grid->spacing = {8, 6};
    grid->padding = {8, 8, 6, 6};
    grid->stretchCells = true;
    grid->balanceRows = true;
    grid->fitHeight = true;
    // Six of at least 110 fit in 704; balanced, eight go four and four, each (704 - 24) / 4 wide.
    EXPECT_EQ(Placed(0), (std::pair<Vec2, Vec2>{{8, 44}, {178, 6}}));
    EXPECT_EQ(Placed(3), (std::pair<Vec2, Vec2>{{542, 44}, {712, 6}}));
    EXPECT_EQ(Placed(4), (std::pair<Vec2, Vec2>{{8, 88}, {178, 50}}));
    EXPECT_FLOAT_EQ(BoxHeight(), 6 + 38 + 6 + 38 + 6);
    // Wide enough for all eight in one row: one row, the box shrinks to it.
    box->GetComponent<RectTransform>()->sizeDelta.x = 1264;
    canvas->Layout();
    EXPECT_FLOAT_EQ(BoxHeight(), 6 + 38 + 6);
    EXPECT_NEAR(Placed(7).second.x, 1256, 1e-3);
}

TEST_F(Grid, LeavesOutInactiveAndExcludedChildren) {
    Make({400, 300}, 3);
    grid->cellSize = {50, 50};
    cells[0]->SetName("Caption");
    grid->exclude = {"Caption"};
    cells[1]->SetActive(false);
    canvas->Layout();
    EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->anchorMin, (Vec2{0.5f, 0.5f})) << "left where it was";
    EXPECT_EQ(Placed(2).first, (Vec2{0, 50})) << "the only cell laid out takes the first place";
}

}  // namespace
