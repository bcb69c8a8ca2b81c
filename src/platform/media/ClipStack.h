#pragma once
// Nested clip rectangles: each one pushed is cut to the one beneath, so a scroll view inside a
// clipped panel never draws outside either. The top becomes the GPU's scissor box.
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/GpuDevice.h"

namespace twinless {

class ClipStack {
  public:
    void Reset() { stack.clear(); }
    void Push(const Rect& rect);
    // Popping an empty stack is a caller's mistake; it is ignored rather than crashing the frame.
    void Pop();
    bool Empty() const { return stack.empty(); }
    size_t Depth() const { return stack.size(); }
    // The scissor of the innermost clip, or nothing when no clip is active.
    std::optional<ScissorRect> Top() const;

  private:
    std::vector<ScissorRect> stack;
};

}  // namespace twinless
