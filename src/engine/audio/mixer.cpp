/*
 * Plays decoded clips on a fixed set of SDL_mixer channels. Decode needs some output open and
 * opens a silent one if there is none; Start plays only on an audible one. Start answers with a
 * channel and a serial, and Place and Stop act only while both still name the same playing. After
 * mixing, the audio thread passes the sum through the limiter.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/muted_stderr.h"

namespace engine::Mixer {
namespace {

// Every device is driven in this one format, so a clip decodes to the same length everywhere. Floats leave the sum of
// the voices unclipped for the limiter.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
// About 12 ms of sound at 44100 samples a second.
constexpr int BufferSamples = 512;

constexpr int ChannelCount = 48;
constexpr std::size_t MaxVoicesPerClip = 3;
constexpr Uint64 TogetherMs = 30;
constexpr int FadeOutMs = 40;

// Silent means open on the dummy driver for decoding alone.
enum class Output { Closed, Silent, Audible };

struct Channel {
    // Null for a loop, which keeps loops out of the count of copies.
    const Mix_Chunk* oneShot = nullptr;
    Uint64 startMs = 0;
    // Goes up with each start, so a voice from an earlier playing no longer matches. Close leaves
    // it as it is, so it counts on across devices.
    unsigned serial = 0;
};

Output output = Output::Closed;
std::array<Channel, ChannelCount> channels;
Limiter limiter;  // Belongs to the audio thread.

void Limit(void*, Uint8* stream, int bytes) {
    // The cast holds because OpenOutput allows no change of format. A stereo buffer of 512 samples
    // is 4096 bytes, so 1024 floats.
    limiter.Apply({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

bool OpenOutput() {
    const MutedStderr driverChatter;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, Stereo, BufferSamples, nullptr, 0) == 0) return true;
    // Balances the successful SDL_InitSubSystem, since Close does nothing for an output that
    // failed to open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer decodes only while some output is open.
void OpenSilentOutput() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (OpenOutput()) output = Output::Silent;
    // Lets a later OpenDevice choose a real driver again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// SDL_mixer counts a channel that is fading out as playing; here it is already gone.
bool IsSounding(int channel) { return Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT; }

bool IsLive(Voice voice) {
    return output == Output::Audible && voice.channel >= 0 && channels[voice.channel].serial == voice.serial &&
           IsSounding(voice.channel);
}

// Answers false when the clip has only just been started.
bool MakeRoomForAnother(const Mix_Chunk& samples) {
    std::vector<int> copies;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (channels[channel].oneShot != &samples || !IsSounding(channel)) continue;
        // A copy asked for 10 ms after the last is dropped, as the two would be heard as one.
        if (SDL_GetTicks64() - channels[channel].startMs < TogetherMs) return false;
        copies.push_back(channel);
    }
    if (copies.size() >= MaxVoicesPerClip) {
        const int oldest = std::ranges::min(copies, {}, [](int channel) { return channels[channel].startMs; });
        // With three copies sounding, a fourth fades the oldest. That one keeps its channel for 40
        // ms more but no longer counts as a copy.
        Mix_FadeOutChannel(oldest, FadeOutMs);
    }
    return true;
}

void PlaceChannel(int channel, VoicePlacement placement) {
    const auto side = [](float share) { return static_cast<Uint8>(255 * std::clamp(share, 0.0f, 1.0f)); };
    Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * std::clamp(placement.volume, 0.0f, 1.0f)));
    // The nearer side stays full and the other drops: a pan of 0.5 gives 127 left and 255 right.
    Mix_SetPanning(channel, side(1 - placement.pan), side(1 + placement.pan));
}

}  // namespace

void OpenDevice() {
    // Drops a silent output that Decode may have opened. Clips decoded on it stay usable, as both
    // outputs share one format.
    Close();
    if (!OpenOutput()) {
        Log::Warning("no sound device ({}); the game runs silent", SDL_GetError());
        return;
    }
    output = Output::Audible;
    // SDL_mixer starts with only 8 channels.
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, nullptr);
}

void Close() {
    if (output == Output::Closed) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output = Output::Closed;
}

Mix_Chunk* Decode(const std::string& path) {
    if (output == Output::Closed) OpenSilentOutput();
    const MutedStderr decoderChatter;
    Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
    if (!samples) throw Error("{}: {}", path, Mix_GetError());
    return samples;
}

double Seconds(const Mix_Chunk& samples) {
    // One second is 4 * 2 * 44100 = 352800 bytes, so 705600 bytes last 2 seconds.
    return static_cast<double>(samples.alen) / (sizeof(float) * Stereo * SampleRate);
}

Voice Start(Mix_Chunk& samples, bool loop, VoicePlacement placement) {
    if (output != Output::Audible) return {};
    if (!loop && !MakeRoomForAnother(samples)) return {};
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return {};

    // Set before the clip starts, so that its first samples already have the right volume.
    PlaceChannel(channel, placement);
    Mix_PlayChannel(channel, &samples, loop ? -1 : 0);
    channels[channel] = {loop ? nullptr : &samples, SDL_GetTicks64(), channels[channel].serial + 1};
    return {channel, channels[channel].serial};
}

void Place(Voice voice, VoicePlacement placement) {
    if (IsLive(voice)) PlaceChannel(voice.channel, placement);
}

void Stop(Voice voice) {
    if (IsLive(voice)) Mix_FadeOutChannel(voice.channel, FadeOutMs);
}

}  // namespace engine::Mixer
