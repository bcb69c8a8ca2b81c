#pragma once
// How many pixels a frame's quads write: each quad's area on screen, inside its batch's scissor
// and the frame, summed. Over the frame's area it is the frame's overdraw (1: as if every pixel
// were written once); the clear that starts the frame is not counted.
#include "platform/media/GpuDevice.h"

namespace twinless {

struct FrameFill {
    double pixels = 0;         // written by the quads
    double blendedPixels = 0;  // of those, blended with what was there (read as well as written)
    double screenPixels = 0;
    double Overdraw() const { return screenPixels > 0 ? pixels / screenPixels : 0; }
    double BlendedOverdraw() const { return screenPixels > 0 ? blendedPixels / screenPixels : 0; }
};

FrameFill MeasureFill(const FrameData& frame);

}  // namespace twinless
