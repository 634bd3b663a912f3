// The sound device. Nothing flows back from here into the game, so having a device or not never changes a run.
#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// One playing of a clip. The default voice, like one that has ended, is silent and safe to use.
struct Voice {
    int channel = -1;
    unsigned serial = 0;
};

struct VoicePlacement {
    float volume = 1;
    float pan = 0;  // From -1, left, to 1, right.
};

namespace Mixer {

// Without a device this logs one warning and the game runs silent, as it does until this is called.
void OpenDevice();
void Close();

// Reads a whole sound file into the mixer's format. Throws an Error that names the file.
Mix_Chunk* Decode(const std::string& path);
double Seconds(const Mix_Chunk& samples);

// Copies of one clip that start together sound as one, and only its latest few sound at once.
Voice Start(Mix_Chunk& samples, bool loop, VoicePlacement placement);
void Place(Voice voice, VoicePlacement placement);
void Stop(Voice voice);

}  // namespace Mixer
}  // namespace engine
