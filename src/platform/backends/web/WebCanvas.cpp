// Web backend: canvas and WebGL 1 context.
// [x] backing store = CSS size x devicePixelRatio, refitted when either changes
// [x] safe area from the viewport's safe-area insets, in device pixels
// [x] WebGL 1 context (no alpha, depth, stencil or multisampling: the game draws flat sprites)
// [x] context loss and restoration noticed and logged
// [ ] rebuilding textures after a restored context: nothing draws into the lost one again
#include "platform/backends/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/backends/web/Bridge.h"
#include "platform/core/Log.h"

namespace twinless {
namespace {

EM_BOOL OnContextLost(int, const void*, void* user) {
    static_cast<WebCanvasState*>(user)->contextLost = true;
    Log::Warning("WebGL context lost");
    return EM_TRUE;  // keeps the browser's default (no restore) from happening
}

EM_BOOL OnContextRestored(int, const void*, void* user) {
    static_cast<WebCanvasState*>(user)->contextLost = false;
    Log::Message("WebGL context restored");
    return EM_TRUE;
}

}  // namespace

WebCanvas::WebCanvas(std::string selector) {
    state.selector = std::move(selector);
}

WebCanvas::~WebCanvas() {
    if (state.context != 0) emscripten_webgl_destroy_context(state.context);
}

bool WebCanvas::Start() {
    Refresh();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // The renderer keeps to core GL ES 2: turning on every extension the browser offers (the
    // default) only costs the start its tens of milliseconds.
    attributes.enableExtensionsByDefault = EM_FALSE;
    // The page shell made the context with these attributes already (web/index.html), as the
    // downloads ran: this takes it.
    state.context = emscripten_webgl_create_context(state.selector.c_str(), &attributes);
    if (state.context <= 0) {
        state.context = 0;
        Log::Error(Log::Format("No WebGL 1 context for {0}", state.selector));
        return false;
    }
    emscripten_webgl_make_context_current(state.context);
    emscripten_set_webglcontextlost_callback(state.selector.c_str(), &state, false, OnContextLost);
    emscripten_set_webglcontextrestored_callback(state.selector.c_str(), &state, false,
                                                 OnContextRestored);
    return true;
}

bool WebCanvas::Refresh() {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(state.selector.c_str(), &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    double ratio = emscripten_get_device_pixel_ratio();
    if (!(ratio > 0)) ratio = 1;
    int width = int(std::lround(cssWidth * ratio));
    int height = int(std::lround(cssHeight * ratio));
    double insets[4] = {0, 0, 0, 0};  // top, right, bottom, left
    twinless_bridge_safe_area_insets(insets);
    Rect safe{float(insets[3] * ratio), float(insets[0] * ratio),
              float((cssWidth - insets[1] - insets[3]) * ratio),
              float((cssHeight - insets[0] - insets[2]) * ratio)};
    state.pixelRatio = ratio;
    bool changed = width != state.width || height != state.height || !(safe == state.safeArea);
    state.safeArea = safe;
    if (width != state.width || height != state.height) {
        state.width = width;
        state.height = height;
        // Setting a canvas's size, even to the one it has, clears what it shows: the page shell
        // gave it its size and colour before the game started.
        int shown[2] = {0, 0};
        emscripten_get_canvas_element_size(state.selector.c_str(), &shown[0], &shown[1]);
        if (shown[0] != width || shown[1] != height)
            emscripten_set_canvas_element_size(state.selector.c_str(), width, height);
    }
    return changed;
}

}  // namespace twinless
