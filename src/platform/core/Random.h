#pragma once
// The one source of randomness of the game: a PCG32 generator of our own, so the same seed gives
// the same sequence with every compiler and standard library. The game never seeds it (it starts
// from the system's entropy); tests and the command-line tools may.
#include <cstdint>

namespace twinless {

class Pcg32 {
  public:
    Pcg32() : Pcg32(0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL) {}
    Pcg32(uint64_t seed, uint64_t sequence = 0xda3e39cb94b95bdbULL) { Seed(seed, sequence); }

    void Seed(uint64_t seed, uint64_t sequence = 0xda3e39cb94b95bdbULL);
    uint32_t Next();
    // Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
    uint32_t Bounded(uint32_t bound);

  private:
    uint64_t state = 0;
    uint64_t increment = 1;
};

namespace Random {
// Returns an integer from min to max - 1; min when the range is empty.
int32_t Range(int32_t min, int32_t max);
void Seed(uint64_t seed);
void SeedFromEntropy();
Pcg32& Generator();

// While one lives, Range draws from `source` instead of the game's own generator, on this thread:
// the daily game deals from a source seeded by the date and leaves the game's own sequence as it
// was. They nest; each gives back the source that was in use before it.
class ScopedSource {
  public:
    explicit ScopedSource(Pcg32& source);
    ~ScopedSource();
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

  private:
    Pcg32* previous;
};
}  // namespace Random

}  // namespace twinless
