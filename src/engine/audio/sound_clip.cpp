/*
 * Ties a decoded chunk to a shared clip: the first Load of an address decodes it, and later ones
 * get the same result.
 */
#include "engine/audio/sound_clip.h"

#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/assets/shared_asset.h"
#include "engine/audio/mixer.h"

namespace engine {

SoundClipRef SoundClip::Load(std::string_view address) {
    return SharedAsset<SoundClip>(address, [address] { return Mixer::Decode(Assets::Require(address)); });
}

// Frees what Mixer::Decode handed over.
SoundClip::~SoundClip() { Mix_FreeChunk(samples); }

double SoundClip::Seconds() const { return Mixer::Seconds(*samples); }

}  // namespace engine
