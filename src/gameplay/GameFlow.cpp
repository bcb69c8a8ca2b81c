/*
 * Gives each stage of the game loop a fixed name; a value outside the enumeration reads "start".
 */
#include "gameplay/GameFlow.h"

namespace twinless {

const char* GameFlowValueName(GameFlowValue value) {
    switch (value) {
        case GameFlowValue::start:
            return "start";
        case GameFlowValue::game:
            return "game";
        case GameFlowValue::end:
            return "end";
        case GameFlowValue::results:
            return "results";
    }
    return "start";
}

}  // namespace twinless
