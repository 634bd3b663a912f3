/*
 * Gives each sound or piece of music a scene object that carries its name, and lists it by that
 * name. Play loads the clip in a later frame and only then adds the source that sounds.
 * UpdateCheckSound removes ended sounds, while music stays listed until it is stopped; both leave
 * through Stop, which also destroys the object.
 */
#include "framework/scenes/sound_manager.h"

#include "engine/audio/sound_source.h"
#include "framework/saves/settings_model.h"
#include "framework/scenes/resources_tool.h"
#include "framework/util/kept_instance.h"

namespace ravlo {
namespace {

using engine::Handle;
using engine::Object;
using engine::SoundSource;

// A clip that cannot be loaded leaves a silent source, which counts as ended.
engine::Task<> Play(Handle<Object> speaker, SoundCount count, SoundMode mode) {
    const auto clip = co_await ResourcesTool::Instance().LoadSound(speaker->Name(), SoundType::Mp3);
    auto& source = speaker->Add<SoundSource>();
    if (clip) source.Play(clip, {.loop = count == SoundCount::Loop, .positional = mode == SoundMode::ThreeD});
}

// A speaker without a source is still waiting for its clip and has not ended; one that has been
// destroyed has. Without this difference a new sound would be removed before it starts.
bool HasEnded(Handle<Object> speaker) {
    const auto* source = speaker ? speaker->Get<SoundSource>() : nullptr;
    return !speaker || (source && !source->IsPlaying());
}

}  // namespace

SoundManager& SoundManager::Instance() { return KeptInstance<SoundManager>("SoundManager"); }

void SoundManager::PlaySound(std::string_view name, SoundCount count, SoundMode mode, engine::Vec3 position) {
    if (!SettingsModel().SoundStatus()) return;
    Object& speaker = Object::Create(std::string(name));
    speaker.SetPosition(position);
    soundList.emplace(name, speaker);
    Play(speaker, count, mode);
}

void SoundManager::StopSound(std::string_view name) {
    Stop(soundList, soundList.lower_bound(name), soundList.upper_bound(name));
}

void SoundManager::PrepareMusic(std::string_view name) {
    if (SettingsModel().SoundStatus()) ResourcesTool::Instance().LoadSound(name, SoundType::Mp3);
}

void SoundManager::PlayMusic(std::string_view name) {
    // The piece is listed before its clip arrives, so HasMusic also turns away a second call made
    // during the load.
    if (!SettingsModel().SoundStatus() || HasMusic(name)) return;
    Object& speaker = Object::Create(std::string(name));
    musicList.emplace(name, speaker);
    Play(speaker, SoundCount::Loop, SoundMode::TwoD);
}

void SoundManager::StopMusic(std::string_view name) {
    Stop(musicList, musicList.lower_bound(name), musicList.upper_bound(name));
}

void SoundManager::Clear() {
    ClearAllSound();
    ClearAllMusic();
}

void SoundManager::ClearAllSound() { Stop(soundList, soundList.begin(), soundList.end()); }

void SoundManager::ClearAllMusic() { Stop(musicList, musicList.begin(), musicList.end()); }

void SoundManager::UpdateCheckSound() {
    for (auto next = soundList.begin(); next != soundList.end();) {
        // The iterator moves on first, because Stop erases the entry; the range from sound to next
        // holds just that one.
        const auto sound = next++;
        if (HasEnded(sound->second)) Stop(soundList, sound, next);
    }
}

void SoundManager::Stop(Speakers& speakers, Speakers::iterator first, Speakers::iterator last) {
    for (; first != last; first = speakers.erase(first)) {
        if (first->second) first->second->DestroyNow();
    }
}

}  // namespace ravlo
