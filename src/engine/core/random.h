// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstdint>

namespace engine {

class RandomStream {
public:
    explicit constexpr RandomStream(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // A whole number from `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // A real from `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t state;
};

// The stream that the rules draw from. Looks and tools keep streams of their own, so they never change a run.
class Random {
public:
    static void Seed(uint64_t seed) { stream = RandomStream(seed); }
    static int Range(int min, int max) { return stream.Range(min, max); }
    static float Range(float min, float max) { return stream.Range(min, max); }

    // A position in a list, or 0 if it is empty.
    static int IndexIn(const auto& list) { return Range(0, static_cast<int>(list.size())); }

private:
    static inline RandomStream stream{1};
};

}  // namespace engine
