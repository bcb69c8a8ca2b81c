// Web backend: the stand-in renderer.
// [x] viewport and clear colour of each frame
// [ ] sprites, text and clipping: the shared GL ES 2 renderer's work
#include "platform/backends/web/WebClearRenderer.h"

#include <GLES2/gl2.h>

namespace twinless {

void WebClearRenderer::BeginFrame(int width, int height, Color clear) {
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace twinless
