/*
 * Advances a 64-bit counter and scrambles it into a draw, which both ranges reduce to their
 * interval by remainder.
 */
#include "engine/core/random.h"

namespace engine {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // An empty range takes no draw, so the stream stays where it was.
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    // A float holds every whole number up to 2^24 exactly, so the share can reach 1.
    constexpr uint64_t Steps = 1 << 24;
    return min + (max - min) * (static_cast<float>(Next() % (Steps + 1)) / Steps);
}

}  // namespace engine
