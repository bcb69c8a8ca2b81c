#pragma once
// PlayerInterationEffect: the praise for a quick selection, a word (stronger for a longer streak)
// and a burst of particles.
#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "presentation/GameEffect.h"

namespace twinless {

class PlayerInterationEffect : public GameEffect {
  public:
    void ShowAmazing();
    void ShowGood();
    // The streak the praise is for, told before it shows: a longer streak earns a stronger word.
    void SetStreak(int value) { streak = value; }
    const std::string& ShownKey() const { return shownKey; }

    // Set in the template. amazingText and goodText praise a streak of 1; entry i of a streak
    // list praises a streak of i + 2, and its last entry every longer streak.
    Ref<Text> text;
    std::string amazingText;
    std::string goodText;
    std::vector<std::string> amazingStreakTexts;
    std::vector<std::string> goodStreakTexts;
    Ref<ParticleSystem> amazingParticle;
    Ref<ParticleSystem> goodParticle;

    // The key for a streak: the first text up to a streak of 1, then one step up the list per
    // streak, staying on the list's last word.
    static const std::string& KeyForStreak(const std::string& first,
                                           const std::vector<std::string>& higher, int streak);

  private:
    void Show(const std::string& key, ParticleSystem* particle);
    int streak = 1;
    std::string shownKey;
};

}  // namespace twinless
