#include "platform/backends/null/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <memory>

using namespace twinless;

namespace {
AudioClipPtr Clip(int number) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "clip" + std::to_string(number);
    return clip;
}

// What a driver that looked at `mark` before sees now, as clip names.
std::vector<std::string> SeenSince(const BoundedRecord<PlayedSound>& played, uint64_t mark) {
    std::vector<std::string> names;
    for (auto sound = played.From(mark); sound != played.end(); ++sound)
        names.push_back(sound->clip);
    return names;
}
}  // namespace

// A headless run of thousands of games plays far more sounds than the record keeps; a reader
// that looks often enough still sees every sound since its last look, and one that does not is
// told how many it missed.
TEST(NullAudioDevice, KeepsTheLatestSoundsAndEverythingSinceARecentLook) {
    NullSoundSource source;
    const int bound = int(NullSoundSource::kKeptSounds);
    int next = 0;
    for (; next < 3 * bound; ++next) source.PlayOneShot(Clip(next), 1);
    EXPECT_EQ(source.played.size(), size_t(bound));
    EXPECT_EQ(source.played.Total(), uint64_t(3 * bound));

    const uint64_t mark = source.played.Total();
    for (int i = 0; i < 3; ++i) source.PlayOneShot(Clip(next++), 1);
    EXPECT_EQ(SeenSince(source.played, mark),
              (std::vector<std::string>{"clip" + std::to_string(3 * bound),
                                        "clip" + std::to_string(3 * bound + 1),
                                        "clip" + std::to_string(3 * bound + 2)}));
    EXPECT_EQ(source.played.LostSince(mark), 0u);

    const uint64_t late = source.played.Total();
    for (int i = 0; i < bound + 5; ++i) source.PlayOneShot(Clip(next++), 1);
    EXPECT_EQ(source.played.LostSince(late), 5u);
    EXPECT_EQ(SeenSince(source.played, late).front(), "clip" + std::to_string(late + 5));
    EXPECT_EQ(SeenSince(source.played, source.played.Total()).size(), 0u);
}
