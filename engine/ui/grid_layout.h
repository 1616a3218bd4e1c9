#pragma once
// Lays out its object's children in a grid, row by row from the top, on every layout pass:
// cells of `cellSize` with `spacing` between them inside the rectangle less `padding`.
// `columns` 0 takes as many as the width holds (at least one). `alignment` places the block of
// rows vertically and each row (a short last row too) across. With `stretchCells` the cell
// width is the least width and the cells widen to fill their row; `balanceRows` spreads the
// children evenly over the rows they need (8 in two rows: 4 and 4, not 6 and 2). With
// `fitHeight` the rectangle's height follows its rows. With `fitCells` each child is as tall as
// it wants (a growing group's preferred height, as a card stacking its picture, name and price),
// `cellSize` its height otherwise, and each row as tall as its tallest. Inactive children,
// children without a rectangle and those named in `exclude` are left alone.
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/layout_group.h"

namespace engine::ui {

// Space kept free inside a rectangle, in canvas units: "[left, right, top, bottom]".
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    RectOffset padding;
    int columns = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool stretchCells = false;
    bool balanceRows = false;
    bool fitHeight = false;
    bool fitCells = false;
    std::vector<std::string> exclude;

    // Columns and rows of `count` children in a rectangle `width` wide.
    struct Shape {
        int columns = 1, rows = 0;
        float cellWidth = 0;
    };
    Shape ShapeFor(int count, float width) const;
    // Height of `rows` rows with the padding.
    float HeightFor(int rows) const;
    // Each cell's height and each row's, for `cells` laid out in `shape`.
    void CellHeights(const std::vector<RectTransform*>& cells, const Shape& shape, std::vector<float>& cellHeights,
                     std::vector<float>& rowHeights) const;
    // Height of rows of those heights with the padding.
    float HeightOf(const std::vector<float>& rowHeights) const;
    // Height of `rows` rows, row r `rowHeight(r)` tall, with the padding.
    template <class RowHeight>
    float HeightOfRows(int rows, RowHeight&& rowHeight) const;

    bool Arrange(RectTransform& own) override;
    std::optional<float> PreferredHeight(float width) const override;
};

}  // namespace engine::ui

namespace engine {
template <>
struct FieldCodec<ui::RectOffset> {
    static void Read(const nlohmann::json& j, ui::RectOffset& v, FieldContext&);
};
}  // namespace engine
