#include "content/BuiltInAudio.h"

namespace twinless {

const BuiltInAudio& GetBuiltInAudio() {
    static const BuiltInAudio audio{SynthesiseSoundEffects(), MusicMixes()};
    return audio;
}

}  // namespace twinless
