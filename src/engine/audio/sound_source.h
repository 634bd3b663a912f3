// Plays one clip at a time from its object. Whether it is playing follows the frames, at any time scale, and not the
// sound device, so a run is the same with a device as without.
#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

struct SoundOptions {
    bool loop = false;
    // Fades with its distance from the object "MainCamera", and comes from the side that it is on.
    bool positional = false;
};

class SoundSource : public Component {
public:
    SoundSource() = default;
    // A copy is silent.
    SoundSource(const SoundSource& original) : Component(original) {}

    // Replaces what it was playing. A null clip plays nothing.
    void Play(SoundClipRef newClip, SoundOptions newOptions = {});
    void Stop();
    bool IsPlaying() const;

    const SoundOptions& Options() const { return options; }

    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    VoicePlacement AsHeard() const;

    SoundClipRef clip;
    SoundOptions options;
    double startSeconds = 0;
    Voice voice;
    Handle<Object> listener;
};

}  // namespace engine
