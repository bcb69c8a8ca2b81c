/*
 * Maps an action to the spelling of its enumerator, as a string literal the caller must not free.
 * A value outside the enumeration, such as 7 cast to it, reads "correct".
 */
#include "gameplay/GamePlayState.h"

namespace twinless {

const char* LastActionName(GamePlayState::LastAction action) {
    switch (action) {
        case GamePlayState::LastAction::correct:
            return "correct";
        case GamePlayState::LastAction::wrong:
            return "wrong";
        case GamePlayState::LastAction::hint:
            return "hint";
        case GamePlayState::LastAction::gameStart:
            return "gameStart";
        case GamePlayState::LastAction::gameEnd:
            return "gameEnd";
    }
    return "correct";
}

}  // namespace twinless
