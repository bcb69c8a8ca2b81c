// The floor the game is measured against: a bare SDL2 window of the game's size with an OpenGL ES
// 2 context, cleared and presented every frame at most 60 times a second, nothing else. It prints
// the same start-up lines as the game's --exit-after-first-frame.
//   floor [--exit-after-first-frame]
#include <GLES2/gl2.h>
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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
    const bool once = argc > 1 && std::strcmp(argv[1], "--exit-after-first-frame") == 0;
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
        SDL_GL_SwapWindow(window);
        if (frame == 1) {
            std::printf("first frame presented %.1f ms after process start\n",
                        SecondsSinceProcessStart() * 1000);
            std::printf("resident memory %.1f MB\n", ResidentMegabytes());
            std::fflush(stdout);
            if (once) break;
        }
        // The deadline counts from the start of the frame, so time already spent waiting in the
        // swap is not added to it.
        std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
