#pragma once
// UniformGridDisplay: lays a list out in rows inside its rectangle, choosing the number of columns
// from the number of pieces and the proportions of the pieces and of the area, so the pieces come
// out as large as the area allows (never wider than maxSize). The layout groups place the rows and
// the pieces; the grid only sizes them. It owns its rows, and each row the items placed in it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "presentation/IGridDisplay.h"

namespace twinless {

// The column count and the cell size a grid of n pieces gets.
struct GridLayout {
    int columns = 0;
    int rows = 0;
    float cellWidth = 0;
    float cellHeight = 0;
};

class UniformGridDisplay : public Component, public IGridDisplay {
  public:
    // Set in the scene.
    Ref<Node> rect;  // the area the grid fills; its size is the grid size
    Ref<VerticalLayoutGroup> verticalLayoutGroup;
    Template<HorizontalLayoutGroup> horizontalLayoutBase;
    float spacing = 0;
    float maxSize = 0;

    void ResetGrid() override;
    void SetGridObjects(const std::vector<IGridDisplayable*>& gridDisplayables,
                        float spriteHeightWidthRatio) override;
    void MakeGrid(const std::vector<IGridDisplayable*>& gridDisplayables, int width);

    Vec2 GridSize() const;
    int NumMaxWidth() const;
    float ScreenHeightWidthRatio() const;
    float SpriteHeightWidthRatio() const { return spriteHeightWidthRatio; }
    const std::vector<Ref<HorizontalLayoutGroup>>& HorizontalLayoutGroups() const {
        return horizontalLayoutGroups;
    }

    // The arithmetic of SetGridObjects and MakeGrid, for a grid of that size.
    static int ColumnsFor(int count, float spriteHeightWidthRatio, Vec2 gridSize);
    static GridLayout LayoutFor(int count, int columns, float spriteHeightWidthRatio, Vec2 gridSize,
                                float spacing, float maxSize);

  protected:
    void Start() override;
    // A grid made before its area had its final size (a menu laid out for the screen's shape
    // after it was filled) sizes its cells again, so that they stay inside the area.
    void OnRectResized() override;
    void Update() override;

  private:
    void Resize();
    std::vector<Ref<HorizontalLayoutGroup>> horizontalLayoutGroups;
    float spriteHeightWidthRatio = 1;
    Vec2 laidOutFor;  // the area's size the cells were sized for
};

}  // namespace twinless
