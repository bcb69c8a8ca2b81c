/*
 * Turns a list of sound recipes into clips, replaying them from a file when that file was written
 * for the very same recipes. The recipes are first reduced to one key, which needs no samples; the
 * file is then parsed and compared with both key and recipes, and the first mismatch rejects it
 * whole. After a rejection every recipe is played, and the result is serialised with the same key
 * for the next start. Writer and parser mirror each other field by field, so a change to one needs
 * the same change in the other and a raised format number.
 */
#include "content/SoundCache.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDirectory.h"

namespace twinless {

namespace {

// Eight characters with no closing zero, so its length must come from sizeof, not from a string
// function.
constexpr char kMagic[8] = {'T', 'W', 'S', 'O', 'U', 'N', 'D', 'S'};
// Raised whenever the layout below or the way a recipe becomes samples changes.
constexpr uint32_t kFormat = 1;

uint64_t KeyOf(const std::vector<SoundRecipe>& recipes) {
    synth::Hash64 hash;
    hash.Word(kFormat).Word(uint32_t(sizeof(float))).Word(uint32_t(recipes.size()));
    for (const SoundRecipe& recipe : recipes) {
        // The length goes in before the letters, so names "ab", "c" and "a", "bc" cannot feed the
        // hash the same bytes.
        hash.Word(uint32_t(recipe.name.size())).Bytes(recipe.name.data(), recipe.name.size());
        const uint64_t recipeHash = recipe.buffer.RecipeHash();
        hash.Bytes(&recipeHash, sizeof recipeHash);
    }
    return hash.Value();
}

// Copies the value's bytes in the machine's own order, so T must be a plain number, not something
// that holds pointers.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads the file's fields in order; any read past the end fails the whole file.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}
    template <typename T>
    bool Get(T& value) {
        // Subtracting is sound because position never passes the end; adding the size to position
        // instead could wrap for a huge size.
        if (bytes.size() - position < sizeof value) return false;
        std::memcpy(&value, bytes.data() + position, sizeof value);
        position += sizeof value;
        return true;
    }
    // The part is a view into the caller's bytes, valid only as long as they are. On failure
    // neither it nor the position changes.
    bool Take(size_t size, std::string_view& part) {
        if (bytes.size() - position < size) return false;
        part = bytes.substr(position, size);
        position += size;
        return true;
    }
    size_t Left() const { return bytes.size() - position; }

  private:
    std::string_view bytes;
    size_t position = 0;
};

// After magic, key and count, a clip with a four-letter name and 1000 samples takes 4 + 4 + 4 + 4
// + 4000 = 4016 bytes.
std::string Write(const std::vector<AudioClipPtr>& clips, uint64_t key) {
    std::string out(kMagic, sizeof kMagic);
    Put(out, key);
    Put(out, uint32_t(clips.size()));
    for (const AudioClipPtr& clip : clips) {
        Put(out, uint32_t(clip->name.size()));
        out += clip->name;
        Put(out, int32_t(clip->sampleRate));
        // The file keeps floats, as it did before clips were held in 16 bits.
        Put(out, uint32_t(clip->samples.size()));
        for (size_t i = 0; i < clip->samples.size(); ++i) Put(out, clip->At(i));
    }
    // The hash is worked out before Put appends it, so it covers everything from the magic on but
    // not itself.
    Put(out, synth::Hash64().Bytes(out.data(), out.size()).Value());
    return out;
}

// The sounds the file holds for these recipes, or nothing when it holds anything else.
std::optional<std::vector<AudioClipPtr>> Read(std::string_view bytes,
                                              const std::vector<SoundRecipe>& recipes,
                                              uint64_t key) {
    // At least 16 bytes are needed here, or the subtraction that cuts off the checksum would wrap.
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
    uint64_t checksum = 0;
    std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);
    // Hashed in one call, as when written: Bytes takes eight bytes at a time, so splitting the
    // body elsewhere could give another value.
    if (synth::Hash64().Bytes(body.data(), body.size()).Value() != checksum) return std::nullopt;

    Reader reader(body.substr(sizeof kMagic));
    uint64_t fileKey = 0;
    uint32_t count = 0;
    if (!reader.Get(fileKey) || fileKey != key || !reader.Get(count) || count != recipes.size())
        return std::nullopt;
    std::vector<AudioClipPtr> clips;
    for (const SoundRecipe& recipe : recipes) {
        uint32_t nameSize = 0, sampleCount = 0;
        int32_t rate = 0;
        std::string_view name, samples;
        // The sample count must equal the recipe's before it sizes anything, so a wrong number in
        // the file never leads to a large allocation.
        if (!reader.Get(nameSize) || !reader.Take(nameSize, name) || name != recipe.name ||
            !reader.Get(rate) || rate != recipe.buffer.SampleRate() || !reader.Get(sampleCount) ||
            sampleCount != recipe.buffer.Size() ||
            !reader.Take(size_t(sampleCount) * sizeof(float), samples))
            return std::nullopt;
        auto clip = std::make_shared<AudioClip>();
        clip->name = recipe.name;
        clip->sampleRate = rate;
        clip->samples.resize(sampleCount);
        for (size_t i = 0; i < sampleCount; ++i) {
            float value = 0;  // the bytes may sit anywhere: copied, not cast
            std::memcpy(&value, samples.data() + i * sizeof value, sizeof value);
            if (!(std::fabs(value) <= 1.0f)) return std::nullopt;  // NaN fails too
            clip->samples[i] = AudioClip::Sample(value);
        }
        clips.push_back(std::move(clip));
    }
    // Bytes left over after the last clip mean another layout, even if the checksum fits.
    if (reader.Left() != 0) return std::nullopt;
    return clips;
}

}  // namespace

CachedSounds MakeSoundsWithCache(std::vector<SoundRecipe> recipes,
                                 const std::filesystem::path& directory) {
    const uint64_t key = KeyOf(recipes);
    const std::filesystem::path file = directory / kSoundCacheFile;
    // With an empty directory the path would be a bare file name, looked up in the working
    // directory.
    if (!directory.empty()) {
        if (std::optional<std::string> bytes = ReadWholeFileOrReason(file, nullptr)) {
            if (auto clips = Read(*bytes, recipes, key)) return {std::move(*clips), true};
        }
    }
    CachedSounds made;
    for (SoundRecipe& recipe : recipes) made.clips.push_back(recipe.Make());
    if (directory.empty()) return made;
    // The clips are complete by now, so a failed write is logged and they are still returned.
    try {
        EnsureDataDirectory(directory);
        WriteFileAtomically(file, Write(made.clips, key));
    } catch (const std::exception& failure) {
        Log::Message(std::string("The synthesised sounds are not kept: ") + failure.what());
    }
    return made;
}

}  // namespace twinless
