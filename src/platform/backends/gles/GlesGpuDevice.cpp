// OpenGL ES 2 GPU device: draws the renderer's batches; decides nothing.
//
// Features (only what OpenGL ES 2 and WebGL 1 share: no VAOs, 16-bit indices, no texture
// swizzles, clamp-to-edge for textures of any size):
//  [x] one streamed vertex buffer per frame, one static index buffer of quads; frames past the
//      16-bit index range draw in windows from a moved attribute base
//  [x] texture binds and scissor changes only when they change
//  [x] the three materials in one program, chosen per vertex, so a piece and its shadow batch
//      together: Default (texture x tint), Locked (greyscale of texture x tint), Shadow (the
//      texture's alpha in "_ShadowColor", times the tint's alpha)
//  [x] each batch drawn by the cheapest program that serves it: plain rectangles (texture 0) by
//      the vertex colour alone, batches of the Default material alone by texture x tint, only
//      mixed batches by the program of all three materials
//  [x] blending only where a pixel can be translucent: opaque plain rectangles overwrite
//  [x] texture 0 is a plain white texel: a rectangle of the tint
//  [x] scissor from the clip stack (GL's origin is bottom left)
//  [x] a frame redrawn in part: only its rectangles cleared, the rest of the buffer kept
//  [x] textures made at run time with nearest or linear filtering, in colour or as alpha alone
//      (one byte a texel, sampled as white: the glyph pages), each program in both kinds
//  [x] read back the frame for screenshots
//  [x] alpha blending that keeps the destination's alpha meaningful (screenshots have alpha)
#include "platform/backends/gles/GlesGpuDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace twinless {

namespace {

constexpr int kMaxQuadsPerDraw = 16384;  // 65536 vertices: the reach of 16-bit indices

const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
attribute float aMaterial;
uniform vec2 uScale;
varying vec2 vTexCoord;
varying vec4 vColor;
varying vec3 vMaterial;
void main() {
    // Pixels (origin top left) to clip space.
    gl_Position = vec4(aPosition.x * uScale.x - 1.0, 1.0 - aPosition.y * uScale.y, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = aColor;
    // One weight per material: Default, Locked, Shadow.
    vMaterial = vec3(step(aMaterial, 0.5), step(0.5, aMaterial) * step(aMaterial, 1.5), step(1.5, aMaterial));
}
)";

// What a textured program reads: the texel, or for an alpha texture (which GL samples as black)
// white with the texel's alpha, so both kinds of texture tint alike.
const char* kColourTexel = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
vec4 Texel() { return texture2D(uTexture, vTexCoord); }
)";
const char* kAlphaTexel = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
vec4 Texel() { return vec4(1.0, 1.0, 1.0, texture2D(uTexture, vTexCoord).a); }
)";

// Default: texture x tint. Locked: the greyscale of that. Shadow: the texture's alpha in the
// vertex colour, which the batcher set to "_ShadowColor".
const char* kFragmentShader = R"(
varying vec4 vColor;
varying vec3 vMaterial;
void main() {
    vec4 texel = Texel();
    vec4 tinted = texel * vColor;
    float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vMaterial.x * tinted + vMaterial.y * vec4(grey, grey, grey, tinted.a) +
                   vMaterial.z * vec4(vColor.rgb, texel.a * vColor.a);
}
)";

// Texture x tint: the Default material alone, the most common batch (sprites, text).
const char* kTexturedFragmentShader = R"(
varying vec4 vColor;
void main() {
    gl_FragColor = Texel() * vColor;
}
)";

// Plain rectangles and gradients: the vertex colour, no texture read.
const char* kPlainFragmentShader = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

// The source is the pieces in order (a texel reader, then the program's body).
GLuint Compile(GLenum type, std::vector<const char*> source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, GLsizei(source.size()), source.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        error = std::string("shader does not compile: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

struct Program {
    GLuint id = 0;
    GLint scale = -1, texture = -1;
};

enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2, kMaterial = 3 };

bool Link(std::vector<const char*> fragmentSource, Program& program, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, {kVertexShader}, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, std::move(fragmentSource), error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    glBindAttribLocation(program.id, kPosition, "aPosition");
    glBindAttribLocation(program.id, kTexCoord, "aTexCoord");
    glBindAttribLocation(program.id, kColor, "aColor");
    glBindAttribLocation(program.id, kMaterial, "aMaterial");
    glLinkProgram(program.id);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program does not link";
        return false;
    }
    program.scale = glGetUniformLocation(program.id, "uScale");
    program.texture = glGetUniformLocation(program.id, "uTexture");
    return true;
}

}  // namespace

struct GlesGpuDevice::State {
    // The programs of colour textures, of alpha textures, and the one without a texture.
    Program program, textured, alphaProgram, alphaTextured, plain;
    GLuint vertexBuffer = 0, indexBuffer = 0, whiteTexture = 0;
    std::unordered_set<GLuint> alphaTextures;

    std::array<Program*, 5> Programs() {
        return {&program, &textured, &alphaProgram, &alphaTextured, &plain};
    }

    // Points the attributes at the vertices from quad `firstQuad` on.
    void PointAttributes(size_t firstQuad) const {
        const size_t base = firstQuad * 4 * sizeof(Vertex);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, r)));
        glVertexAttribPointer(kMaterial, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, material)));
    }

    ~State() {
        for (const Program* p : Programs())
            if (p->id) glDeleteProgram(p->id);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
        if (whiteTexture) glDeleteTextures(1, &whiteTexture);
    }
};

std::unique_ptr<GlesGpuDevice> GlesGpuDevice::Create(std::string* error) {
    auto state = std::make_unique<State>();
    std::string reason;
    if (!Link({kColourTexel, kFragmentShader}, state->program, reason) ||
        !Link({kColourTexel, kTexturedFragmentShader}, state->textured, reason) ||
        !Link({kAlphaTexel, kFragmentShader}, state->alphaProgram, reason) ||
        !Link({kAlphaTexel, kTexturedFragmentShader}, state->alphaTextured, reason) ||
        !Link({kPlainFragmentShader}, state->plain, reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    glGenBuffers(1, &state->vertexBuffer);
    glGenBuffers(1, &state->indexBuffer);
    std::vector<uint16_t> indices(size_t(kMaxQuadsPerDraw) * 6);
    for (int quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
        const uint16_t base = uint16_t(quad * 4);
        const uint16_t corners[] = {base, uint16_t(base + 1), uint16_t(base + 2),
                                    base, uint16_t(base + 2), uint16_t(base + 3)};
        std::copy(std::begin(corners), std::end(corners), indices.begin() + quad * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    auto device = std::unique_ptr<GlesGpuDevice>(new GlesGpuDevice(std::move(state)));
    const uint8_t white[] = {255, 255, 255, 255};
    device->state->whiteTexture = device->CreateTexture(1, 1, white, TextureFilter::Nearest);
    return device;
}

GlesGpuDevice::GlesGpuDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
GlesGpuDevice::~GlesGpuDevice() = default;

namespace {
GLuint MakeTexture(int width, int height, GLenum format, const uint8_t* texels,
                   TextureFilter filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE,
                 texels);
    return texture;
}
}  // namespace

TextureId GlesGpuDevice::CreateTexture(int width, int height, const uint8_t* rgba,
                                       TextureFilter filter) {
    return MakeTexture(width, height, GL_RGBA, rgba, filter);
}

TextureId GlesGpuDevice::CreateAlphaTexture(int width, int height, const uint8_t* alpha,
                                            TextureFilter filter) {
    const GLuint texture = MakeTexture(width, height, GL_ALPHA, alpha, filter);
    state->alphaTextures.insert(texture);
    return texture;
}

void GlesGpuDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                  const uint8_t* texels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height,
                    state->alphaTextures.count(texture) ? GL_ALPHA : GL_RGBA, GL_UNSIGNED_BYTE,
                    texels);
}

void GlesGpuDevice::DestroyTexture(TextureId texture) {
    GLuint name = texture;
    if (name == 0 || name == state->whiteTexture) return;
    state->alphaTextures.erase(name);
    glDeleteTextures(1, &name);
}

void GlesGpuDevice::Draw(const FrameData& frame) {
    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
    if (frame.redrawn) {
        // The rest of the buffer still holds the frame before, which is right there.
        glEnable(GL_SCISSOR_TEST);
        for (const ScissorRect& rect : *frame.redrawn) {
            glScissor(rect.x, frame.height - rect.y - rect.height, rect.width, rect.height);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!frame.vertices || !frame.batches || frame.vertices->empty() || frame.width <= 0 ||
        frame.height <= 0)
        return;

    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, state->vertexBuffer);
    // A fresh store each frame lets the driver hand out new memory instead of waiting on the GPU.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.vertices->size() * sizeof(Vertex)),
                 frame.vertices->data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state->indexBuffer);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kMaterial);
    glActiveTexture(GL_TEXTURE0);
    for (const Program* p : state->Programs()) {
        glUseProgram(p->id);
        glUniform2f(p->scale, 2.0f / float(frame.width), 2.0f / float(frame.height));
        if (p->texture >= 0) glUniform1i(p->texture, 0);
    }
    const Program* used = &state->plain;
    bool blending = false;
    glDisable(GL_BLEND);

    // Indices reach 16384 quads from where the attributes point; the pointers move on only when
    // a frame has more quads than that.
    size_t windowStart = 0;
    state->PointAttributes(windowStart);
    GLuint boundTexture = 0;
    bool alphaTexture = false;
    std::optional<ScissorRect> scissor;
    for (const DrawBatch& batch : *frame.batches) {
        const GLuint texture = batch.texture ? batch.texture : state->whiteTexture;
        if (texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
            alphaTexture = state->alphaTextures.count(texture) != 0;
        }
        const bool defaultOnly = batch.materials == MaterialBit(MaterialKind::Default);
        const Program* wanted =
            batch.texture == 0 && !(batch.materials & ~MaterialBit(MaterialKind::Default))
                ? &state->plain
            : alphaTexture ? (defaultOnly ? &state->alphaTextured : &state->alphaProgram)
            : defaultOnly  ? &state->textured
                           : &state->program;
        if (wanted != used) {
            glUseProgram(wanted->id);
            used = wanted;
        }
        // An opaque pixel blended over anything is itself: blending it only costs a read.
        if (batch.opaque == blending) {
            if (batch.opaque)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
            blending = !batch.opaque;
        }
        if (batch.scissor != scissor) {
            if (batch.scissor && !scissor) glEnable(GL_SCISSOR_TEST);
            if (!batch.scissor) glDisable(GL_SCISSOR_TEST);
            if (batch.scissor)
                glScissor(batch.scissor->x, frame.height - batch.scissor->y - batch.scissor->height,
                          batch.scissor->width, batch.scissor->height);
            scissor = batch.scissor;
        }
        for (size_t quad = batch.firstQuad, end = size_t(batch.firstQuad) + batch.quadCount;
             quad < end;) {
            if (quad < windowStart || quad >= windowStart + kMaxQuadsPerDraw) {
                windowStart = quad;
                state->PointAttributes(windowStart);
            }
            const size_t count = std::min(end, windowStart + kMaxQuadsPerDraw) - quad;
            glDrawElements(
                GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT,
                reinterpret_cast<const void*>((quad - windowStart) * 6 * sizeof(uint16_t)));
            quad += count;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

Bitmap GlesGpuDevice::ReadPixels(int width, int height) {
    Bitmap image = Bitmap::Blank(std::max(width, 0), std::max(height, 0));
    if (image.Empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    image.FlipRows();  // GL reads from the bottom row up
    return image;
}

}  // namespace twinless
