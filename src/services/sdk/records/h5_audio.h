// The messages with which a web host is told to play audio.
#pragma once

#include "engine/core/json.h"
#include "services/sdk/records/record.h"

namespace plurn {

// The texts are compile-time constants shared with the host, which has to use the same spelling.
// Keys are in lower case and actions in upper case, so `Size` names a field while `GetCacheSize`
// names a request.
struct H5AudioStrings {
    // Keys of a message.
    static constexpr std::string_view Urls = "urls", CallBackId = "call_back_id", Success = "success", Error = "error",
                                      Options = "options", Url = "url", Position = "position", Loop = "loop",
                                      Volume = "volume", Ignores = "ignores", Size = "size";

    // Names of the actions.
    static constexpr std::string_view Init = "INIT", PreDownloadAudioFiles = "PRE_DOWNLOAD_AUDIO_FILES",
                                      PrepareAudioInstance = "PREPARE_AUDIO_INSTANCE", SetVolume = "SET_VOLUME",
                                      SetLoop = "SET_LOOP", Play = "PLAY", Stop = "STOP", Pause = "PAUSE",
                                      Seek = "SEEK", Destroy = "DESTROY", PlayBgm = "PLAY_BGM", StopBgm = "STOP_BGM",
                                      GetCacheSize = "GET_CACHE_SIZE", ClearCacheAudio = "CLEAR_CACHE_AUDIO";
};

// Numbering starts at 1 and runs on to `SetLoop` at 6. A new action belongs at the end, because
// one put in the middle would shift the numbers after it.
enum class H5AudioActionType { Play = 1, Stop, Pause, Seek, SetVolume, SetLoop };

// A default `ActionType` is 0, which matches no enumerator, so an unset action cannot pass for
// `Play`. `Param` is free JSON, since its shape may differ from action to action.
struct H5AudioActionData {
    H5AudioActionType ActionType{};
    engine::Json Param;
    PLURN_MEMBERS(ActionType, Param)
};

struct H5AudioPrepareData {
    std::string url;
    bool isLong = false;
    PLURN_MEMBERS(url, isLong)
};

}  // namespace plurn
