/*
 * Reads the system clock until Simulate is called, then counts frames from a stored start.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <optional>

#include "engine/core/time.h"

namespace engine::Clock {
namespace {

std::optional<int64_t> simulatedStart;

int64_t MillisecondsOfFrames() { return Time::Frame() * std::milli::den / Time::FramesPerSecond; }

}  // namespace

int64_t Now() {
    using namespace std::chrono;
    if (simulatedStart) return *simulatedStart + MillisecondsOfFrames();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Takes off the frames already run: 5000 asked for at 2000 ms of frames stores 3000, and Now gives
// 5000.
void Simulate(int64_t milliseconds) { simulatedStart = milliseconds - MillisecondsOfFrames(); }

}  // namespace engine::Clock
