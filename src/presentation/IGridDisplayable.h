#pragma once
// Something a grid can place: it joins a row and takes the cell size the grid chose.
namespace twinless {

class Node;

class IGridDisplayable {
  public:
    virtual ~IGridDisplayable() = default;
    virtual void SetTransformParent(Node& parent) = 0;
    virtual void SetSize(float width, float height) = 0;
    virtual Node& Transform() const = 0;
};

}  // namespace twinless
