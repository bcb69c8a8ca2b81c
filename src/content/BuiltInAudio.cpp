#include "content/BuiltInAudio.h"

#include "content/LowTimeTick.h"

namespace twinless {

const BuiltInAudio& GetBuiltInAudio() {
    static const BuiltInAudio audio = [] {
        BuiltInAudio made{SynthesiseSoundEffects(), MusicMixes()};
        // The clock's tick and the new best's fanfare come after the other effects, as their
        // sounds do.
        made.effects.push_back(SynthesiseLowTimeTick());
        made.effects.push_back(SynthesiseNewBest());
        return made;
    }();
    return audio;
}

}  // namespace twinless
