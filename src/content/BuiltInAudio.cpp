#include "content/BuiltInAudio.h"

#include "content/LowTimeTick.h"

namespace twinless {

const BuiltInAudio& GetBuiltInAudio() {
    static const BuiltInAudio audio = [] {
        BuiltInAudio made{SynthesiseSoundEffects(), MusicMixes()};
        // The clock's tick comes after the other effects, as its sound does.
        made.effects.push_back(SynthesiseLowTimeTick());
        return made;
    }();
    return audio;
}

}  // namespace twinless
