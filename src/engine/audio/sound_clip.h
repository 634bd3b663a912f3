// A decoded sound. Its length is the same with or without a sound device.
#pragma once

#include <memory>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class SoundClip;
using SoundClipRef = std::shared_ptr<const SoundClip>;

class SoundClip {
public:
    // Decodes the sound at an asset address, once for the whole run. One that is missing or malformed is logged and
    // gives null.
    static SoundClipRef Load(std::string_view address);

    explicit SoundClip(Mix_Chunk* samples) : samples(samples) {}
    ~SoundClip();
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    double Seconds() const;
    Mix_Chunk* Samples() const { return samples; }

private:
    Mix_Chunk* samples;
};

}  // namespace engine
