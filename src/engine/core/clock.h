// The wall clock, in milliseconds since 1970-01-01 UTC.
#pragma once

#include <cstdint>

namespace engine::Clock {

int64_t Now();

// From here on the clock reads `milliseconds` and follows the frames instead of the machine, so a run repeats.
void Simulate(int64_t milliseconds);

}  // namespace engine::Clock
