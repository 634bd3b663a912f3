// Plays sounds and music by name, unless the player has switched sound off. Each is an object of the present scene.
#pragma once

#include <map>

#include "engine/core/task.h"
#include "engine/scene/object.h"

namespace ravlo {

enum class SoundCount { Loop, One };
enum class SoundMode { TwoD, ThreeD };

class SoundManager final : public engine::Component {
public:
    static SoundManager& Instance();

    void PlaySound(std::string_view name, SoundCount count = SoundCount::One, SoundMode mode = SoundMode::TwoD,
                   engine::Vec3 position = engine::Vec3(0));
    void StopSound(std::string_view name);
    bool HasSound(std::string_view name) const { return soundList.contains(name); }

    // Loops until it is stopped. Asking for music that is already on changes nothing.
    // Decoding a piece takes as long as several frames; this does it now, so that PlayMusic need not.
    static void PrepareMusic(std::string_view name);
    void PlayMusic(std::string_view name);
    void StopMusic(std::string_view name);
    bool HasMusic(std::string_view name) const { return musicList.contains(name); }

    void Clear();
    void ClearAllSound();
    void ClearAllMusic();

    // Removes the sounds that have ended.
    void UpdateCheckSound();
    void OnUpdate() override { UpdateCheckSound(); }

private:
    // Oldest first within a name.
    using Speakers = std::multimap<std::string, engine::Handle<engine::Object>, std::less<>>;

    static void Stop(Speakers& speakers, Speakers::iterator first, Speakers::iterator last);

    Speakers soundList;
    Speakers musicList;
};

}  // namespace ravlo
