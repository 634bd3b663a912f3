#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Nearer than this a sound has its full volume; at twice the distance it has half.
constexpr float FullVolumeDistance = 20;

}  // namespace

void SoundSource::Play(SoundClipRef newClip, SoundOptions newOptions) {
    Stop();
    if (!newClip || !IsRunning()) return;
    clip = std::move(newClip);
    options = newOptions;
    startSeconds = Time::UnscaledNow();
    listener = options.positional ? Scene::Find("MainCamera") : nullptr;
    voice = Mixer::Start(*clip->Samples(), options.loop, AsHeard());
}

void SoundSource::Stop() {
    // The device runs a little behind the game, so the end of a clip that has run its course is left to ring out.
    if (IsPlaying()) Mixer::Stop(voice);
    clip = nullptr;
}

bool SoundSource::IsPlaying() const {
    return clip && (options.loop || Time::UnscaledNow() - startSeconds < clip->Seconds());
}

void SoundSource::OnLateUpdate() {
    if (listener && IsPlaying()) Mixer::Place(voice, AsHeard());
}

VoicePlacement SoundSource::AsHeard() const {
    if (!listener) return {};
    const Vec3 offset = Self().Position() - listener->Position();
    const float distance = std::max(glm::length(offset), FullVolumeDistance);
    return {.volume = FullVolumeDistance / distance, .pan = glm::dot(offset, listener->Right()) / distance};
}

}  // namespace engine
