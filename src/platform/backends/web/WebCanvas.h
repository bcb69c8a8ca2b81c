#pragma once
// The page's canvas and its WebGL 1 context. The canvas's backing store follows its CSS size times
// the device pixel ratio, so drawing is sharp on phones; Refresh() keeps it so as the window,
// orientation or zoom change.
#include <string>

#include "platform/core/Geometry.h"

namespace twinless {

struct WebCanvasState {
    std::string selector;  // CSS selector of the canvas element
    int width = 0;         // backing store, in device pixels
    int height = 0;
    double pixelRatio = 1;
    Rect safeArea;    // the part clear of notches and rounded corners, in device pixels
    int context = 0;  // the WebGL context handle; 0 before Start() or when it failed
    bool contextLost = false;
};

class WebCanvas {
  public:
    explicit WebCanvas(std::string selector);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Sizes the canvas and makes a WebGL 1 context current; false (and an error in the log) when
    // the browser offers none.
    bool Start();
    // Fits the backing store to the canvas's CSS size at the current pixel ratio and measures the
    // safe area; true when the size or the safe area changed.
    bool Refresh();

    const WebCanvasState& State() const { return state; }
    int Width() const { return state.width; }
    int Height() const { return state.height; }
    double PixelRatio() const { return state.pixelRatio; }
    Rect SafeArea() const { return state.safeArea; }
    bool HasContext() const { return state.context != 0 && !state.contextLost; }

  private:
    WebCanvasState state;
};

}  // namespace twinless
