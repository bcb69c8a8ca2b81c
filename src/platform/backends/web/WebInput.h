#pragma once
// The page's input as a queue of platform events: mouse and touch on the canvas, Escape and the
// browser's back button as the back key, the page hidden or shown, and the first gesture.
#include <string>
#include <vector>

#include "platform/core/PlatformEvent.h"

namespace twinless {

class WebCanvas;

struct WebInputState {
    std::string selector;  // the canvas, whose CSS pixels are turned into device pixels
    const WebCanvas* canvas = nullptr;
    std::vector<PlatformEvent> queue;
    bool mousePressed = false;
};

class WebInput {
  public:
    explicit WebInput(const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Starts listening; events arrive between frames on the main thread.
    void Start();
    // Everything that arrived since the last call, oldest first.
    std::vector<PlatformEvent> TakeEvents();

  private:
    WebInputState state;
};

}  // namespace twinless
