// The floor the game is measured against: a bare SDL2 window of the game's size with an OpenGL ES
// 2 context, cleared and presented every frame at most 60 times a second, nothing else. It prints
// the same start-up lines as the game's --exit-after-first-frame. With --textured it also draws
// one textured, tinted quad a frame through one shader program: any program that draws a picture
// pays for that, and under Mesa's software renderer the first such program holds far more memory
// than the clear alone.
//   floor [--textured] [--exit-after-first-frame]
#include <GLES2/gl2.h>
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Field 22 of /proc/self/stat is the process's start time in clock ticks since boot. Field 2, the
// program name in parentheses, may itself hold spaces or a ')', so the count starts after the last
// ')': the + 2 steps over it and the blank behind it, which makes the first word read field 3.
// Gives 0 when field 22 is not reached.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22) continue;
        timespec now{};
        // The boot-time clock includes time spent suspended, as the start time does, so the two
        // can be subtracted. With 100 ticks a second, a start of 12345 is 123.45 s; a clock at
        // 123.60 s then gives 0.15 s.
        clock_gettime(CLOCK_BOOTTIME, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9 -
               std::stod(field) / double(sysconf(_SC_CLK_TCK));
    }
    return 0;
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One program that draws a texture times a colour, a 64 x 64 picture and a quad over the window's
// middle, made once; Draw() draws it.
class TexturedQuad {
  public:
    TexturedQuad() {
        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(
attribute vec2 position;
attribute vec2 uv;
varying vec2 texel;
void main() { texel = uv; gl_Position = vec4(position, 0.0, 1.0); })"));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(
precision mediump float;
uniform sampler2D picture;
uniform vec4 tint;
varying vec2 texel;
void main() { gl_FragColor = texture2D(picture, texel) * tint; })"));
        glBindAttribLocation(program, 0, "position");
        glBindAttribLocation(program, 1, "uv");
        glLinkProgram(program);
        std::vector<unsigned char> pixels(64 * 64 * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (unsigned char)(i * 7);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    void Draw() const {
        static const float quad[] = {-0.5f, -0.5f, 0, 1, 0.5f, -0.5f, 1, 1,
                                     -0.5f, 0.5f,  0, 0, 0.5f, 0.5f,  1, 0};
        glUseProgram(program);
        glUniform4f(glGetUniformLocation(program, "tint"), 1, 0.9f, 0.8f, 1);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), quad);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), quad + 2);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

  private:
    GLuint program = 0, texture = 0;
};

// The VmRSS line counts in kB, hence the division by 1024; stod skips the blanks in front of the
// number and stops at the unit. Gives 0 when there is no such line.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool once = false, textured = false;
    for (int i = 1; i < argc; ++i) {
        once = once || std::strcmp(argv[i], "--exit-after-first-frame") == 0;
        textured = textured || std::strcmp(argv[i], "--textured") == 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<TexturedQuad> quad;
    if (textured) quad = std::make_unique<TexturedQuad>();
    bool running = true;
    for (long frame = 1; running; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (quad) quad->Draw();
        SDL_GL_SwapWindow(window);
        if (frame == 1) {
            std::printf("first frame presented %.1f ms after process start\n",
                        SecondsSinceProcessStart() * 1000);
            std::printf("resident memory %.1f MB\n", ResidentMegabytes());
            std::fflush(stdout);
            if (once) break;
        }
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
