// The way into each mode but the classic: what a press of its play button counts, reports and loads. The mode selection
// page and the lobbies both go by it, each with its own rule for when a play costs a video.
#pragma once

#include <optional>

#include "framework/saves/mode_base.h"
#include "services/remote_settings.h"
#include "ui/common/rewarded_video.h"

namespace ravlo {

struct ModeEntry {
    // Whether a video or a scene change is under way, during which no play button answers.
    static bool IsBusy();

    // The plays that count against the free ones.
    int Plays() const;
    // By the remote configuration.
    bool AreFreePlaysUsedUp() const;

    void Press(const RewardedVideo& video, bool costsVideo) const;
    void Enter() const;

    std::string_view word;  // in the names of its analytics events
    std::string_view adType;
    IntKey clicks;
    IntKey entries;
    IntKey plays;
    // With this, the plays start from zero every day.
    std::optional<StampKey> playsTime;
    int RemoteSettings::* freePlays;
    void (*loadScene)();
};

extern const ModeEntry BimbalEntry;
extern const ModeEntry BountyEntry;
extern const ModeEntry EndlessEntry;
extern const ModeEntry CityEntry;

}  // namespace ravlo
