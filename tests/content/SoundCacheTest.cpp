/*
 * Runs MakeSoundsWithCache against temporary folders and checks when clips come from the cache
 * file and when they are synthesised again. A typical test calls it once to fill a folder, changes
 * the file or the recipes, then calls it again and looks at the read flag and the samples. A
 * further call that does read shows that the remade sounds were stored.
 */
#include "content/SoundCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "persistence/TempDirectory.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;
using twinless::testsupport::TempDirectory;

namespace {

// Two short sounds; `pitch` changes the second one's recipe.
std::vector<SoundRecipe> Recipes(float pitch = 660) {
    std::vector<SoundRecipe> recipes;
    // The first tone stays at 440 Hz, so a different pitch alters one recipe of the two, in both
    // its name and its samples.
    for (float frequency : {440.0f, pitch}) {
        synth::Buffer buffer(8000, 0.05f, false);
        buffer.AddTone(0, 0.05f, frequency, 1, synth::Wavetable::Sine(), {});
        buffer.Normalise(0.5f);
        recipes.push_back({"tone" + std::to_string(int(frequency)), std::move(buffer)});
    }
    return recipes;
}

// Copies the samples out so that two runs compare by content and not by clip pointer.
std::vector<std::vector<int16_t>> Samples(const CachedSounds& sounds) {
    std::vector<std::vector<int16_t>> samples;
    for (const AudioClipPtr& clip : sounds.clips) samples.push_back(clip->samples);
    return samples;
}

// Seals a changed file with a checksum of its new bytes, as an honest writer would.
void Reseal(std::string& bytes) {
    // The last eight bytes hold the checksum of everything before them. The input must be at least
    // that long, or the subtraction wraps.
    const size_t body = bytes.size() - sizeof(uint64_t);
    const uint64_t checksum = synth::Hash64().Bytes(bytes.data(), body).Value();
    std::memcpy(bytes.data() + body, &checksum, sizeof checksum);
}

}  // namespace

TEST(SoundCache, ASecondRunReadsWhatTheFirstMade) {
    TempDirectory dir;
    const CachedSounds first = MakeSoundsWithCache(Recipes(), dir.path / "cache");
    EXPECT_FALSE(first.read);
    const CachedSounds second = MakeSoundsWithCache(Recipes(), dir.path / "cache");
    EXPECT_TRUE(second.read);
    ASSERT_EQ(second.clips.size(), 2u);
    EXPECT_EQ(second.clips[1]->name, "tone660");
    EXPECT_EQ(second.clips[1]->sampleRate, 8000);
    EXPECT_EQ(Samples(second), Samples(first));
}

TEST(SoundCache, RecipesDifferInTheirHashWhereverTheyDiffer) {
    EXPECT_EQ(Recipes()[1].buffer.RecipeHash(), Recipes()[1].buffer.RecipeHash());
    EXPECT_NE(Recipes(661)[1].buffer.RecipeHash(), Recipes()[1].buffer.RecipeHash());
    // Differs from the default second recipe only in its Normalise level, 0.6 against 0.5, so the
    // hash has to cover that step as well as the tones.
    synth::Buffer louder(8000, 0.05f, false);
    louder.AddTone(0, 0.05f, 660, 1, synth::Wavetable::Sine(), {});
    louder.Normalise(0.6f);
    EXPECT_NE(louder.RecipeHash(), Recipes()[1].buffer.RecipeHash());
}

TEST(SoundCache, AFileThatIsNotExactlyOursIsMadeAgainAndRewritten) {
    // The reference is made without a cache folder; the exact comparison below relies on synthesis
    // giving identical samples each time.
    const std::vector<std::vector<int16_t>> fresh = Samples(MakeSoundsWithCache(Recipes(), {}));
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first four cases leave the checksum missing or wrong. The last three reseal the file, so
    // the checksum matches and the content checks themselves must reject it.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"a flipped bit", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
        {"something else", [](std::string& b) { b = "{\"not\": \"sounds\"}"; }},
        {"a sample that is not a number",
         [nan](std::string& b) {
             // The final sample is the float just before the checksum, 12 bytes from the end.
             std::memcpy(b.data() + b.size() - sizeof(uint64_t) - sizeof(float), &nan, sizeof nan);
             Reseal(b);
         }},
        {"a sample past full scale",
         [](std::string& b) {
             const float loud = 8.0f;
             std::memcpy(b.data() + b.size() - sizeof(uint64_t) - sizeof(float), &loud,
                         sizeof loud);
             Reseal(b);
         }},
        {"a name length that reaches past the end",
         [](std::string& b) {
             // Near the top of 32 bits on purpose: an end computed in that width would wrap, as 20
             // + 0xFFFFFFF0 gives 4, and seem to lie inside the file.
             const uint32_t huge = 0xFFFFFFF0u;
             std::memcpy(b.data() + 20, &huge, sizeof huge);  // after magic, key and count
             Reseal(b);
         }},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one spoiled file from affecting the next.
        TempDirectory dir;
        MakeSoundsWithCache(Recipes(), dir.path);
        const std::filesystem::path file = dir.path / kSoundCacheFile;
        std::string bytes = ReadWholeFile(file);
        c.spoil(bytes);
        WriteFileAtomically(file, bytes);

        const CachedSounds again = MakeSoundsWithCache(Recipes(), dir.path);
        EXPECT_FALSE(again.read) << c.what;
        EXPECT_EQ(Samples(again), fresh) << c.what;
        // Reading succeeds here only if the call before replaced the spoiled file with a good one.
        EXPECT_TRUE(MakeSoundsWithCache(Recipes(), dir.path).read) << c.what << ": rewritten";
    }
}

TEST(SoundCache, ChangedRecipesAreMadeNotRead) {
    TempDirectory dir;
    MakeSoundsWithCache(Recipes(), dir.path);
    const CachedSounds changed = MakeSoundsWithCache(Recipes(880), dir.path);
    EXPECT_FALSE(changed.read);
    EXPECT_EQ(changed.clips[1]->name, "tone880");
    EXPECT_TRUE(MakeSoundsWithCache(Recipes(880), dir.path).read);
}

TEST(SoundCache, AFolderThatCannotBeWrittenOnlyCostsTheMaking) {
    TempDirectory dir;
    // A regular file occupies the folder's path, so the cache can be neither read nor stored
    // there, yet both clips must still come back.
    WriteFileAtomically(dir.path / "taken", "a file where the folder would be");
    const CachedSounds sounds = MakeSoundsWithCache(Recipes(), dir.path / "taken");
    EXPECT_FALSE(sounds.read);
    EXPECT_EQ(sounds.clips.size(), 2u);
}
