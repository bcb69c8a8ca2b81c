/*
 * Turns float clip rectangles into whole-pixel scissors. Each entry is stored already cut to the
 * one beneath, so the last one alone describes the active clip and popping restores the outer clip
 * as it was.
 */
#include "platform/media/ClipStack.h"

#include <algorithm>
#include <cmath>

namespace twinless {

void ClipStack::Push(const Rect& rect) {
    // Whole pixels, rounded outwards so a clip at fractional positions still shows its edges.
    int left = int(std::floor(rect.x));
    int top = int(std::floor(rect.y));
    int right = int(std::ceil(rect.x + std::max(rect.width, 0.0f)));
    int bottom = int(std::ceil(rect.y + std::max(rect.height, 0.0f)));
    if (!stack.empty()) {
        const ScissorRect& outer = stack.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Clips that don't overlap give a zero size, not a negative one: left 30 and right 10 store
    // width 0, and any clip pushed inside stays empty too.
    stack.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
}

void ClipStack::Pop() {
    if (!stack.empty()) stack.pop_back();
}

std::optional<ScissorRect> ClipStack::Top() const {
    if (stack.empty()) return std::nullopt;
    return stack.back();
}

}  // namespace twinless
