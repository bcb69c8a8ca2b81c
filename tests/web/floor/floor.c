// The floor the page is measured against: the least a WebGL page built with the same emcc does,
// a WebGL 1 context cleared every frame. The first frame is marked for the measurement.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <GLES2/gl2.h>

static int frames = 0;

static void Frame(void) {
    glClearColor(0.44f, 0.70f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frames++ == 0) EM_ASM(window.floorFirstFrameAt = performance.now(););
}

int main(void) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    emscripten_webgl_make_context_current(context);
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
