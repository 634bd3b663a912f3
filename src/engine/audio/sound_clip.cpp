#include "engine/audio/sound_clip.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, SoundClipRef, std::less<>> clips;
};

SoundClipRef Decode(std::string_view address) try {
    const auto file = Assets::Locate(address);
    if (!file) throw Error("the asset \"{}\" is missing", address);
    return std::make_shared<const SoundClip>(Mixer::Decode(*file));
} catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
}

}  // namespace

SoundClipRef SoundClip::Load(std::string_view address) {
    auto& clips = Lasting<Library>().clips;
    const auto found = clips.find(address);
    return found != clips.end() ? found->second : clips.emplace(address, Decode(address)).first->second;
}

SoundClip::~SoundClip() { Mix_FreeChunk(samples); }

double SoundClip::Seconds() const { return Mixer::Seconds(*samples); }

}  // namespace engine
