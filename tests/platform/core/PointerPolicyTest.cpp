/*
 * Checks how Input reduces reports from several pointers to a single stream of presses, moves and
 * releases. Seen feeds a case's steps in order to Input and writes the pending events as words, so
 * a whole gesture compares as one string. That string carries no pointer number, so the cases with
 * two pointers give them different positions to show whose event came through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace twinless {
namespace {

// What a backend reports: a pointer's press, move, release or cancel.
struct Step {
    char what;  // 'd' down, 'm' move, 'u' up, 'c' cancel
    int pointer;
    float x, y;
};

// What the engine then sees, as "d x,y" words.
std::string Seen(const std::vector<Step>& steps) {
    // A new Input for each call, so neither a leading pointer nor a queued event carries over
    // between cases.
    Input input;
    for (const Step& step : steps) {
        const Vec2 at{step.x, step.y};
        switch (step.what) {
            case 'd':
                input.PointerDown(at, step.pointer);
                break;
            case 'm':
                input.PointerMove(at, step.pointer);
                break;
            case 'u':
                input.PointerUp(at, step.pointer);
                break;
            case 'c':
                // A cancel is passed on without a position: x and y of a 'c' step are ignored, and
                // the -1,-1 expected for it comes from Input.
                input.PointerCancel(step.pointer);
                break;
        }
    }
    std::string seen;
    for (const PointerEvent& event : input.PendingPointerEvents()) {
        // Whatever is neither Down nor Move is written as 'u', so a cancelled touch reads as a
        // release.
        const char kind = event.type == PointerEvent::Type::Down   ? 'd'
                          : event.type == PointerEvent::Type::Move ? 'm'
                                                                   : 'u';
        // The space goes before each word but the first, so no events give "". Positions are cut
        // to whole numbers, which loses nothing as the cases use whole coordinates.
        seen += (seen.empty() ? "" : " ") + std::string(1, kind) +
                std::to_string(int(event.position.x)) + "," + std::to_string(int(event.position.y));
    }
    return seen;
}

TEST(PointerPolicyTest, TheFirstPointerDownLeadsUntilItLifts) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string seen;
    } cases[] = {
        {"a tap", {{'d', 1, 5, 6}, {'u', 1, 5, 6}}, "d5,6 u5,6"},
        {"a second finger is not seen, nor its moves and lift",
         {{'d', 1, 5, 5},
          {'d', 2, 9, 9},
          {'m', 2, 8, 8},
          {'m', 1, 6, 6},
          {'u', 2, 8, 8},
          {'u', 1, 6, 6}},
         "d5,5 m6,6 u6,6"},
        {"once the leader lifts, the next press leads",
         {{'d', 1, 1, 1},
          {'d', 2, 2, 2},
          {'u', 1, 1, 1},
          {'u', 2, 2, 2},
          {'d', 2, 3, 3},
          {'u', 2, 3, 3}},
         "d1,1 u1,1 d3,3 u3,3"},
        {"the mouse hovers while nothing is pressed",
         {{'m', 0, 4, 4}, {'d', 0, 5, 5}, {'u', 0, 5, 5}, {'m', 0, 7, 7}},
         "m4,4 d5,5 u5,5 m7,7"},
        {"the mouse's moves are not seen while a finger leads",
         {{'d', 1, 5, 5}, {'m', 0, 9, 9}, {'u', 1, 5, 5}},
         "d5,5 u5,5"},
        {"a cancelled touch is released off the screen",
         {{'d', 1, 5, 5}, {'c', 1, 0, 0}},
         "d5,5 u-1,-1"},
        {"cancelling a pointer that does not lead does nothing",
         {{'d', 1, 5, 5}, {'c', 2, 0, 0}, {'u', 1, 5, 5}},
         "d5,5 u5,5"},
        {"a release without a press is not seen", {{'u', 0, 5, 5}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Seen(c.steps), c.seen) << c.name;
}

}  // namespace
}  // namespace twinless
