/*
 * Draws integers from a 64-bit state that Next advances by one multiply and add. Range asks InUse
 * for this thread's scoped source, or else the shared generator, and Bounded maps the draw onto
 * the span. The free seeding functions reach the shared generator even inside a scope.
 */
#include "platform/core/Random.h"

#include <random>

namespace twinless {

void Pcg32::Seed(uint64_t seed, uint64_t sequence) {
    state = 0;
    increment = (sequence << 1u) | 1u;
    Next();
    state += seed;
    Next();
}

uint32_t Pcg32::Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns the shift by 32 at rot 0, which is undefined, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Pcg32::Bounded(uint32_t bound) {
    if (bound == 0) return 0;
    uint64_t product = uint64_t(Next()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        // Equals 2^32 mod bound: for 6 it is 4, so a product whose low half is below 4 is redrawn.
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = uint64_t(Next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

namespace Random {

namespace {
thread_local Pcg32* scopedSource = nullptr;

Pcg32& InUse() {
    return scopedSource ? *scopedSource : Generator();
}
}  // namespace

ScopedSource::ScopedSource(Pcg32& source) : previous(scopedSource) {
    scopedSource = &source;
}

ScopedSource::~ScopedSource() {
    scopedSource = previous;
}

Pcg32& Generator() {
    static Pcg32 generator = [] {
        Pcg32 g;
        std::random_device device;
        g.Seed((uint64_t(device()) << 32u) | device());
        return g;
    }();
    return generator;
}

int32_t Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps the widest span, 2^32 - 1, from overflowing int32_t.
    auto span = static_cast<uint32_t>(int64_t(max) - int64_t(min));
    return static_cast<int32_t>(int64_t(min) + InUse().Bounded(span));
}

void Seed(uint64_t seed) {
    Generator().Seed(seed);
}

void SeedFromEntropy() {
    std::random_device device;
    Generator().Seed((uint64_t(device()) << 32u) | device());
}

}  // namespace Random
}  // namespace twinless
