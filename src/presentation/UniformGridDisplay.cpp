/*
 * Splits a list into rows and gives all its cells one common size. SetGridObjects picks the column
 * count and MakeGrid creates the rows and fills them; when the area changes, Resize keeps the rows
 * and only sizes the cells again, with the same LayoutFor arithmetic. MakeGrid appends to the rows
 * it finds, so ResetGrid has to run before a new list is set.
 */
#include "presentation/UniformGridDisplay.h"

#include <algorithm>

#include "model/Math.h"
#include "platform/core/Node.h"

namespace twinless {

void UniformGridDisplay::Start() {
    verticalLayoutGroup->SetSpacing(spacing);
}

Vec2 UniformGridDisplay::GridSize() const {
    const Node* area = rect.Get();
    return area ? area->Size() : GetNode().Size();
}

// Whole cells of the largest size, each with one gap, that fit across: 1000 wide with maxSize 90
// and spacing 10 gives 10.
int UniformGridDisplay::NumMaxWidth() const {
    return static_cast<int>(GridSize().x / (maxSize + spacing));
}

float UniformGridDisplay::ScreenHeightWidthRatio() const {
    const Vec2 size = GridSize();
    return size.y / size.x;
}

int UniformGridDisplay::ColumnsFor(int count, float ratio, Vec2 gridSize) {
    const float n = static_cast<float>(count);
    // The square of the column count at which n cells of the pieces' proportions have the
    // proportions of the area. The threshold for an extra column grows with the number of pieces.
    const float x = n / ((1.0f / ratio) * (gridSize.y / gridSize.x));
    // x is a squared count: 12 square pieces in an area of 400 by 300 give 12 / 0.75 = 16, so 4
    // columns and 3 rows.
    return Math::ClosestSquare(x, n / 100.0f);
}

GridLayout UniformGridDisplay::LayoutFor(int count, int columns, float ratio, Vec2 gridSize,
                                         float gap, float largest) {
    GridLayout layout;
    layout.columns = std::max(columns, 1);
    // Rounded up, so a part-filled last row counts: 13 pieces in 4 columns take 4 rows.
    layout.rows = count / layout.columns + (count % layout.columns != 0 ? 1 : 0);
    const float byWidth = gridSize.x / static_cast<float>(layout.columns) - gap;
    // The height limit, turned into a cell width through the ratio so that it compares with
    // byWidth. An empty list has 0 rows, hence the floor of 1 in the division.
    const float byHeight =
        gridSize.y / (ratio * static_cast<float>(std::max(layout.rows, 1))) - gap;
    layout.cellWidth = std::min(std::min(byWidth, byHeight), largest);
    layout.cellHeight = layout.cellWidth * ratio;
    return layout;
}

void UniformGridDisplay::SetGridObjects(const std::vector<IGridDisplayable*>& gridDisplayables,
                                        float ratio) {
    // Stored first, because MakeGrid and every later Resize read the ratio from the field.
    spriteHeightWidthRatio = ratio;
    MakeGrid(gridDisplayables,
             ColumnsFor(static_cast<int>(gridDisplayables.size()), ratio, GridSize()));
}

void UniformGridDisplay::MakeGrid(const std::vector<IGridDisplayable*>& gridDisplayables,
                                  int width) {
    laidOutFor = GridSize();
    const GridLayout layout = LayoutFor(static_cast<int>(gridDisplayables.size()), width,
                                        spriteHeightWidthRatio, laidOutFor, spacing, maxSize);
    Node& column = verticalLayoutGroup->GetNode();
    HorizontalLayoutGroup* row = nullptr;
    for (size_t i = 0; i < gridDisplayables.size(); ++i) {
        // True for the first piece as well, so row is set before it is used below.
        if (i % static_cast<size_t>(layout.columns) == 0) {
            row = &horizontalLayoutBase.Instantiate(column);
            row->SetSpacing(spacing);
            row->GetNode().SetLocalScale({1, 1});
            horizontalLayoutGroups.push_back(*row);
        }
        gridDisplayables[i]->SetTransformParent(row->GetNode());
        gridDisplayables[i]->SetSize(layout.cellWidth, layout.cellHeight);
    }
}

void UniformGridDisplay::OnRectResized() {
    Resize();
}

void UniformGridDisplay::Update() {
    // The first size an area is laid out at is not told as a change.
    if (!horizontalLayoutGroups.empty() && !(GridSize() == laidOutFor)) Resize();
}

void UniformGridDisplay::Resize() {
    // Recorded before the early return, so a grid whose rows hold no cells doesn't make Update
    // resize every frame.
    laidOutFor = GridSize();
    std::vector<IGridDisplayable*> cells;
    int columns = 0;
    // The cells are gathered from the rows' children, not from a kept list, so pieces destroyed
    // since the grid was made are left out.
    for (const Ref<HorizontalLayoutGroup>& row : horizontalLayoutGroups) {
        const HorizontalLayoutGroup* group = row.Get();
        if (!group) continue;
        const Node& node = group->GetNode();
        int inRow = 0;
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Node& child = node.Child(i);
            if (child.IsDestroyed()) continue;
            for (size_t c = 0; c < child.ComponentCount(); ++c)
                if (auto* cell = dynamic_cast<IGridDisplayable*>(&child.ComponentAt(c))) {
                    cells.push_back(cell);
                    ++inRow;
                    // A child counts as one cell, however many of its components match.
                    break;
                }
        }
        // The fullest row gives back the column count: rows of 4, 4 and 2 mean 4 columns.
        columns = std::max(columns, inRow);
    }
    if (cells.empty()) return;
    const GridLayout layout =
        LayoutFor(int(cells.size()), columns, spriteHeightWidthRatio, GridSize(), spacing, maxSize);
    for (IGridDisplayable* cell : cells) cell->SetSize(layout.cellWidth, layout.cellHeight);
}

// The pieces are destroyed along with their rows, so pointers to them must not be kept after this.
void UniformGridDisplay::ResetGrid() {
    for (const Ref<HorizontalLayoutGroup>& row : horizontalLayoutGroups) {
        HorizontalLayoutGroup* group = row.Get();
        if (!group) continue;
        Node& node = group->GetNode();
        for (size_t i = 0; i < node.ChildCount(); ++i) node.Child(i).Destroy();
        node.Destroy();
    }
    // With no rows listed, Update stays idle until the next MakeGrid.
    horizontalLayoutGroups = {};
}

}  // namespace twinless
