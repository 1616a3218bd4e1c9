// Layout groups place their children on every layout pass. A grid: from the top-left with
// padding and spacing, as many columns as the width holds, rows centred under a centred
// alignment, cells widened to fill a row, rows balanced, the height following the rows, some
// children left out; cells as tall as they want, rows as tall as their tallest. A stack:
// children one under another, its height following theirs. A stretched element stops growing at
// its largest size. A pass works each nested height out once; the next pass sees what changed.
#include <gtest/gtest.h>

#include "engine/ui/grid_layout.h"
#include "engine/ui/stack_layout.h"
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

TEST_F(Grid, CellsThatStackTheirOwnPartsGetTheirHeightAndRowsTheTallest) {
    Make({330, 400}, 4);
    grid->cellSize = {100, 40};
    grid->spacing = {10, 10};
    grid->fitHeight = true;
    grid->fitCells = true;
    // Each card stacks a 30-unit picture and a 20-unit name; the third has a 15-unit price too.
    for (int i = 0; i < 4; ++i) {
        auto* stack = cells[i]->AddComponent<engine::ui::StackLayout>();
        stack->fitHeight = true;
        Element("Picture", *cells[i], {0.5f, 0.5f}, {10, 30});
        Element("Name", *cells[i], {0.5f, 0.5f}, {10, 20});
        if (i == 2) Element("Price", *cells[i], {0.5f, 0.5f}, {10, 15});
    }
    canvas->Layout();
    EXPECT_EQ(Placed(0), (std::pair<Vec2, Vec2>{{0, 50}, {100, 0}}));
    EXPECT_EQ(Placed(2), (std::pair<Vec2, Vec2>{{220, 65}, {320, 0}})) << "taller by its price";
    EXPECT_EQ(Placed(3), (std::pair<Vec2, Vec2>{{0, 125}, {100, 75}})) << "the second row under the tallest card";
    EXPECT_FLOAT_EQ(BoxHeight(), 65 + 10 + 50);
    grid->fitCells = false;
    for (engine::GameObject* c : cells) c->GetComponent<engine::ui::StackLayout>()->fitHeight = false;
    canvas->Layout();
    EXPECT_EQ(Placed(3), (std::pair<Vec2, Vec2>{{0, 90}, {100, 50}})) << "without it every cell is cellSize tall";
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

TEST_F(Grid, AStackFollowsTheRowsOfTheGridsInItAndAPageStopsAtItsLargestWidth) {
    engine::GameObject& drawer = Element("Drawer", canvasObject, {0.5f, 0}, {800, 10});
    auto* stack = drawer.AddComponent<engine::ui::StackLayout>();
    stack->padding = {0, 0, 4, 4};
    stack->spacing = 2;
    stack->fitHeight = true;
    engine::GameObject& tabs = Element("Tabs", drawer, {0.5f, 0.5f}, {1, 30});  // fixed height
    engine::GameObject& list = Element("List", drawer, {0.5f, 0.5f}, {1, 1});
    auto* grid = list.AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->fitHeight = true;
    for (int i = 0; i < 12; ++i) Element("Item", list, {0.5f, 0.5f}, {1, 1});
    auto height = [&](engine::GameObject& o) { return o.GetComponent<RectTransform>()->size().y; };
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(list), 100) << "eight a row in 800: two rows";
    EXPECT_FLOAT_EQ(height(drawer), 4 + 30 + 2 + 100 + 4);
    EXPECT_FLOAT_EQ(tabs.GetComponent<RectTransform>()->size().x, 800) << "as wide as the stack";
    drawer.GetComponent<RectTransform>()->sizeDelta.x = 400;
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(list), 150) << "four a row in 400: three rows";
    EXPECT_FLOAT_EQ(height(drawer), 4 + 30 + 2 + 150 + 4);

    // Pages laid over one another: the height of the tallest, shown or not.
    engine::GameObject& pages = Element("Pages", canvasObject, {0.5f, 0}, {400, 10});
    auto* overlay = pages.AddComponent<engine::ui::StackLayout>();
    overlay->overlay = overlay->fitHeight = true;
    for (int rows : {1, 3}) {
        engine::GameObject& page = Element("Page", pages, {0.5f, 0.5f}, {1, 1});
        auto* g = page.AddComponent<GridLayout>();
        g->cellSize = {100, 50};
        g->fitHeight = true;
        for (int i = 0; i < 4 * rows; ++i) Element("Item", page, {0.5f, 0.5f}, {1, 1});
        page.SetActive(rows == 1);
    }
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(pages), 150) << "the hidden page of three rows sets the height";

    // A page stretched across the screen (1000 wide) less 40, but never wider than 600.
    engine::GameObject& page = Element("Page", canvasObject, {0, 0.5f}, {-40, 100});
    auto* rt = page.GetComponent<RectTransform>();
    rt->anchorMax = {1, 0.5f};
    rt->maxSize = {600, 0};
    canvas->Layout();
    EXPECT_FLOAT_EQ(rt->size().x, 600);
    EXPECT_NEAR(rt->ScreenPointAt({0, 0}).x, 200, 1e-3) << "centred where it stands";
    engine::Screen::SetSize(500, 500);
    canvas->Layout();
    EXPECT_FLOAT_EQ(rt->size().x, 460);
}

// A drawer stacking pages of cards, one page shown: each pass measures the cards afresh, on the
// hidden page too, whether the hit test or a plain layout runs it.
TEST_F(Grid, EachPassMeasuresTheCardsAfreshOnShownAndHiddenPages) {
    engine::GameObject& drawer = Element("Drawer", canvasObject, {0.5f, 0}, {400, 10});
    auto* stack = drawer.AddComponent<engine::ui::StackLayout>();
    stack->fitHeight = true;
    engine::GameObject& pages = Element("Pages", drawer, {0.5f, 0.5f}, {1, 1});
    auto* overlay = pages.AddComponent<engine::ui::StackLayout>();
    overlay->overlay = overlay->fitHeight = true;
    std::vector<engine::GameObject*> cards;  // two a page
    for (int p = 0; p < 2; ++p) {
        engine::GameObject& page = Element("Page", pages, {0.5f, 0.5f}, {1, 1});
        auto* g = page.AddComponent<GridLayout>();
        g->cellSize = {100, 40};
        g->fitHeight = g->fitCells = true;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& card = Element("Card", page, {0.5f, 0.5f}, {1, 1});
            card.AddComponent<engine::ui::StackLayout>()->fitHeight = true;
            Element("Picture", card, {0.5f, 0.5f}, {10, 30});
            Element("Name", card, {0.5f, 0.5f}, {10, 20});
            cards.push_back(&card);
        }
        page.SetActive(p == 0);
    }
    auto height = [](engine::GameObject& o) { return o.GetComponent<RectTransform>()->size().y; };
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(drawer), 50);

    // A price on a hidden card: the tallest page, and so the drawer, grows by it.
    engine::GameObject& price = Element("Price", *cards[3], {0.5f, 0.5f}, {10, 15});
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(drawer), 65);
    // A shown card's picture twice as tall, seen by the hit test's pass: the card and the drawer follow.
    cards[0]->transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 60;
    engine::ui::RaycastAll({500, 500});
    EXPECT_FLOAT_EQ(height(*cards[0]), 80);
    EXPECT_FLOAT_EQ(height(drawer), 80);
    // Back to their first heights.
    cards[0]->transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 30;
    price.SetActive(false);
    canvas->Layout();
    EXPECT_FLOAT_EQ(height(*cards[0]), 50);
    EXPECT_FLOAT_EQ(height(drawer), 50);
}

}  // namespace
