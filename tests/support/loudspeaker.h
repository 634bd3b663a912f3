// A sound device for the real mixer, to which a test can listen. It is SDL's disk driver, which runs in real time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "support/temp_folder.h"

namespace test {

class Loudspeaker {
public:
    static constexpr unsigned Rate = 44100;

    ~Loudspeaker();

    void Open(const char* driver = "disk") const;
    // All that the device has been given, left and right, once it has run for so much longer.
    std::vector<engine::Vec2> Listen(double seconds = 0.4) const;
    engine::Vec2 ListenForPeak() const;

private:
    TempFolder folder;
};

}  // namespace test
