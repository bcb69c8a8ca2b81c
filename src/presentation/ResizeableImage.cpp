/*
 * Converts between a node's own size and factors of a parent's size, so a picture can be refitted
 * when its layer changes size.
 */
#include "presentation/ResizeableImage.h"

#include "platform/core/Node.h"

namespace twinless {

void ResizeableImage::UpdateSize(Vec2 parentSize) {
    Node& node = GetNode();
    node.SetSize({parentSize.x * sizeScale.x, parentSize.y * sizeScale.y});
    node.SetLocalPosition({parentSize.x * positionScale.x, parentSize.y * positionScale.y});
}

void ResizeableImage::SetScale(Vec2 parentSize) {
    Node& node = GetNode();
    const Vec2 size = node.Size();
    // An axis on which the parent has no extent keeps its earlier factor, which avoids a division
    // by zero.
    if (parentSize.x != 0) sizeScale.x = size.x / parentSize.x;
    if (parentSize.y != 0) sizeScale.y = size.y / parentSize.y;
    positionScale = node.LocalPosition();
}

}  // namespace twinless
