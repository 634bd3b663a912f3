// Turns a loud mix down just enough to keep it from clipping, and back up slowly enough not to be heard doing so.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    // `samples` are interleaved left and right.
    void Apply(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), Ceiling});
            gain = std::min(gain + RecoveryPerSample, Ceiling / peak);
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    // From half gain to full in a quarter of a second.
    static constexpr float RecoveryPerSample = 2.0f / 44100;

    float gain = 1;
};

}  // namespace engine
