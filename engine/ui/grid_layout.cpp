/*
 * Arranges an object's children as a grid and works out the height that grid needs. ShapeFor
 * settles columns, rows and cell width from the child count and the width; the heights follow from
 * that shape, and Arrange turns both into rectangles. PreferredHeight uses the same shape and row
 * rules, so a height asked for in advance agrees with the one arranged later. With fitHeight, a
 * call to Arrange may only resize the rectangle and return true, leaving the cells for the next
 * call.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void FieldCodec<ui::RectOffset>::Read(const nlohmann::json& j, ui::RectOffset& v, FieldContext& ctx) {
    if (!j.is_array() || j.size() != 4) detail::Expected("[left, right, top, bottom]", j);
    for (const auto& e : j)
        if (!e.is_number()) detail::Expected("[left, right, top, bottom] in numbers", j);
    v = {ReadNumber<float>(j[0], ctx.range), ReadNumber<float>(j[1], ctx.range), ReadNumber<float>(j[2], ctx.range),
         ReadNumber<float>(j[3], ctx.range)};
}

}  // namespace engine

namespace engine::ui {

RB_COMPONENT(GridLayout) {
    f.Field("cellSize", &GridLayout::cellSize);
    f.Field("spacing", &GridLayout::spacing);
    f.Field("padding", &GridLayout::padding);
    f.Field("columns", &GridLayout::columns);
    f.Field("alignment", &GridLayout::alignment);
    f.Field("stretchCells", &GridLayout::stretchCells);
    f.Field("balanceRows", &GridLayout::balanceRows);
    f.Field("fitHeight", &GridLayout::fitHeight);
    f.Field("fitCells", &GridLayout::fitCells);
    f.Field("exclude", &GridLayout::exclude);
}

GridLayout::Shape GridLayout::ShapeFor(int count, float width) const {
    Shape s;
    const float avail = width - padding.left - padding.right;
    if (columns > 0) {
        s.columns = columns;
    } else {
        // A hair of slack, so a width that holds n cells exactly is not taken for n - 1.
        const float fit = std::floor((avail + spacing.x + 1e-3f) / std::max(1e-3f, cellSize.x + spacing.x));
        // n cells need n widths and n - 1 gaps, so one spacing is added before dividing: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3. A width too small for one cell
        // still gets one column.
        s.columns = std::max(1, static_cast<int>(fit));
    }
    // Leaving here with no rows keeps balanceRows from cutting the columns to 0 and then dividing
    // by them.
    if (count <= 0) return s;
    if (balanceRows) s.columns = std::min(s.columns, count);
    s.rows = (count + s.columns - 1) / s.columns;
    // Eight children at six columns need (8 + 5) / 6 = 2 rows, and two rows need (8 + 1) / 2 = 4
    // columns.
    if (balanceRows) s.columns = (count + s.rows - 1) / s.rows;
    // Cells do not shrink below cellSize.x, so a fixed column count can run wider than the
    // rectangle.
    s.cellWidth = stretchCells ? std::max(cellSize.x, (avail - (s.columns - 1) * spacing.x) / s.columns) : cellSize.x;
    return s;
}

float GridLayout::HeightFor(int rows) const {
    const float block = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    return padding.top + padding.bottom + block;
}

void GridLayout::CellHeights(const std::vector<RectTransform*>& cells, const Shape& shape, std::vector<float>& cellHeights,
                             std::vector<float>& rowHeights) const {
    cellHeights.assign(cells.size(), cellSize.y);
    rowHeights.assign(shape.rows, cellSize.y);
    if (!fitCells) return;
    // Rows restart from 0 here, so one whose cells all want less than cellSize.y becomes shorter
    // than it.
    std::fill(rowHeights.begin(), rowHeights.end(), 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        cellHeights[i] = PreferredHeightOf(*cells[i], shape.cellWidth, cellSize.y);
        float& row = rowHeights[i / shape.columns];
        row = std::max(row, cellHeights[i]);
    }
}

template <class RowHeight>
float GridLayout::HeightOfRows(int rows, RowHeight&& rowHeight) const {
    float block = 0;
    for (int r = 0; r < rows; ++r) block += rowHeight(r) + (r ? spacing.y : 0);
    return padding.top + padding.bottom + block;
}

float GridLayout::HeightOf(const std::vector<float>& rowHeights) const {
    return HeightOfRows(static_cast<int>(rowHeights.size()), [&](int r) { return rowHeights[r]; });
}

// HeightOf(CellHeights(...)) without the lists, the same heights asked in the same order: every
// page of cards, shown or not, is asked on each pass.
std::optional<float> GridLayout::PreferredHeight(float width) const {
    if (!fitHeight) return std::nullopt;
    const std::vector<RectTransform*> cells = Placed(exclude);
    const Shape shape = ShapeFor(static_cast<int>(cells.size()), width);
    if (!fitCells) return HeightFor(shape.rows);
    return HeightOfRows(shape.rows, [&](int r) {
        float row = 0;
        const size_t end = std::min(cells.size(), static_cast<size_t>(r + 1) * shape.columns);
        for (size_t i = static_cast<size_t>(r) * shape.columns; i < end; ++i)
            row = std::max(row, PreferredHeightOf(*cells[i], shape.cellWidth, cellSize.y));
        return row;
    });
}

bool GridLayout::Arrange(RectTransform& own) {
    const std::vector<RectTransform*> cells = Placed(exclude);
    const int count = static_cast<int>(cells.size());
    const Vec2 size = own.size();
    const Shape shape = ShapeFor(count, size.x);
    std::vector<float> cellHeights, rowHeights;
    CellHeights(cells, shape, cellHeights, rowHeights);
    const float height = HeightOf(rowHeights);
    if (fitHeight) {
        // The tolerance keeps rounding from asking for another pass over a height that already
        // fits.
        if (std::fabs(height - size.y) > 1e-3f) {
            own.SetSize({size.x, height});
            return true;  // laid out again at the new height, then arranged from it
        }
    }
    // Cells are placed in the rectangle's own units, (0, 0) at its bottom-left; each child is
    // anchored and pivoted at the alignment's corner, so its anchored position reads plainly.
    const Vec2 corner{AnchorX(alignment), AnchorY(alignment)};
    const float availHeight = size.y - padding.top - padding.bottom;
    const float block = height - padding.top - padding.bottom;
    // Free height is split by the alignment: 400 high without padding, a block of 210 and corner.y
    // 0.5 put the top at 400 - 190 * 0.5 = 305, and the block ends at 95.
    const float top = size.y - padding.top - (availHeight - block) * (1 - corner.y);
    const float availWidth = size.x - padding.left - padding.right;
    float rowTop = top;
    for (int i = 0; i < count; ++i) {
        const int row = i / shape.columns, col = i % shape.columns;
        // Rows can differ in height, so the top moves down by the row just finished, once, at the
        // first cell of the next.
        if (col == 0 && row > 0) rowTop -= rowHeights[row - 1] + spacing.y;
        // Eight cells in three columns leave two for the last row, which is aligned by its own
        // width.
        const int inRow = std::min(shape.columns, count - row * shape.columns);
        const float rowWidth = inRow * shape.cellWidth + (inRow - 1) * spacing.x;
        const float x0 = padding.left + (availWidth - rowWidth) * corner.x + col * (shape.cellWidth + spacing.x);
        const float h = cellHeights[i];
        const float y0 = rowTop - h;  // cells hang from their row's top
        RectTransform& rt = *cells[i];
        rt.anchorMin = rt.anchorMax = rt.pivot = corner;
        rt.sizeDelta = {shape.cellWidth, h};
        // Pivot point less anchor point, both measured from the bottom-left. With corner (0, 1) in
        // a 320 by 400 rectangle, a 100 by 100 cell at x0 110, y0 300 gets (110, 400) - (0, 400) =
        // (110, 0).
        rt.anchoredPosition = Vec2{x0 + corner.x * shape.cellWidth, y0 + corner.y * h} -
                              Vec2{corner.x * size.x, corner.y * size.y};
    }
    return false;
}

}  // namespace engine::ui
