/*
 * Points SDL's audio output at a file in a temporary folder and reads that file back as stereo
 * float samples.
 */
#include "support/loudspeaker.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/mixer.h"

namespace test {

using engine::Vec2;

// Runs before `folder` is removed, so the device stops writing first.
Loudspeaker::~Loudspeaker() { engine::Mixer::Close(); }

void Loudspeaker::Open(const char* driver) const {
    // SDL reads these variables when the device opens, so they must be set before.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", (folder.Path() + "/output").c_str(), 1);
    engine::Mixer::OpenDevice();
}

std::vector<Vec2> Loudspeaker::Listen(double seconds) const {
    // For 0.4 seconds, 17640 samples of 8 bytes: 141120 bytes beyond the present size.
    const size_t wanted = folder.Read("output").size() + static_cast<size_t>(seconds * Rate) * sizeof(Vec2);
    std::string bytes;
    while ((bytes = folder.Read("output")).size() < wanted) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<Vec2> samples(bytes.size() / sizeof(Vec2));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Vec2));
    return samples;
}

Vec2 Loudspeaker::ListenForPeak() const {
    Vec2 peak{0};
    for (const Vec2 sample : Listen()) peak = glm::max(peak, glm::abs(sample));
    return peak;
}

}  // namespace test
