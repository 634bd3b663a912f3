/*
 * Counts, reports and loads a mode when its play button is pressed. A press is ignored while the
 * game is busy; otherwise it adds a click and goes on to Enter, at once or as the grant of a
 * video. Enter adds an entry, saves the play and its day, and loads the scene last. The caller
 * decides whether the play costs a video, for Press does not consult AreFreePlaysUsedUp.
 */
#include "ui/common/mode_entry.h"

#include "framework/saves/period_record.h"
#include "modes/bimbal_manager.h"
#include "modes/bounty_manager.h"
#include "modes/city_manager.h"
#include "modes/endless_manager.h"
#include "services/sdk_manager.h"
#include "ui/common/game_page.h"

namespace ravlo {
namespace {

using Saved = PlayerInfoMode;

constexpr int UnlimitedPlays = -1;

void CountAndReport(const IntKey& counter, const std::string& event, const std::string& countName) {
    SDKManager::Instance().Event(event, {{countName, Saved().AddItem(counter, 1)}});
}

}  // namespace

// Without a playsTime these plays are never reset by the day, so the free ones are counted over
// the life of the save.
const ModeEntry BimbalEntry{.word = "bimbal",
                            .adType = "PlayBimbalGame",
                            .clicks = Saved::BimbalClickCount,
                            .entries = Saved::BimbalEventCount,
                            .plays = Saved::BimbalCount,
                            .playsTime = std::nullopt,
                            .freePlays = &RemoteSettings::BimbalFreeCount,
                            .loadScene = [] { GamePage::LeaveFor<BimbalManager>(SceneName::Bimbal); }};

const ModeEntry BountyEntry{.word = "bounty",
                            .adType = "PlayBountyGame",
                            .clicks = Saved::BountyClickCount,
                            .entries = Saved::BountyEventCount,
                            .plays = Saved::BountyCount,
                            .playsTime = Saved::BountyCountTime,
                            .freePlays = &RemoteSettings::BountyFreeCount,
                            .loadScene = [] { GamePage::LeaveFor<BountyManager>(SceneName::Bounty); }};

const ModeEntry EndlessEntry{.word = "endless",
                             .adType = "PlayEndlessGame",
                             .clicks = Saved::EndlessClickCount,
                             .entries = Saved::EndlessEventCount,
                             .plays = Saved::EndlessCount,
                             .playsTime = Saved::EndlessCountTime,
                             .freePlays = &RemoteSettings::EndlessFreeCount,
                             .loadScene = [] { GamePage::LeaveFor<EndlessManager>(SceneName::Endless); }};

const ModeEntry CityEntry{.word = "city",
                          .adType = "PlayCityGame",
                          .clicks = Saved::CityClickCount,
                          .entries = Saved::CityEventCount,
                          .plays = Saved::CityCount,
                          .playsTime = Saved::CityCountTime,
                          .freePlays = &RemoteSettings::CityFreeCount,
                          .loadScene = [] { GamePage::LeaveFor<CityManager>(SceneName::City); }};

// A video stops being pending before its grant runs, so once Enter has begun the load it is the
// scene change that holds further presses back.
bool ModeEntry::IsBusy() { return RewardedVideo::IsPending() || SceneController::Instance().IsChanging(); }

int ModeEntry::Plays() const {
    return playsTime ? PeriodRecord{plays, *playsTime, Period::Day}.Current() : Saved().GetItem(plays);
}

bool ModeEntry::AreFreePlaysUsedUp() const {
    const int played = Plays();
    const int free = SDKManager::Instance().*freePlays;
    // With 3 free plays, counts of 0, 1 and 2 are still free and 3 is used up. A setting of 0 is
    // used up from the start.
    return free != UnlimitedPlays && played >= free;
}

void ModeEntry::Press(const RewardedVideo& video, bool costsVideo) const {
    // Comes before the counting, so that ignored presses do not reach the analytics.
    if (IsBusy()) return;
    CountAndReport(clicks, fmt::format("enter_{}_click", word), fmt::format("{}_click_id", word));
    if (!costsVideo) return Enter();
    // The grant keeps a pointer to this entry and may run after the page has closed, so an entry
    // must outlive the video, as the constants above do. The report goes first because Enter
    // leaves the scene.
    video.Offer({.adType = std::string(adType), .reportsFirst = true}, {.grant = [this] { Enter(); }});
}

void ModeEntry::Enter() const {
    CountAndReport(entries, fmt::format("enter_{}", word), fmt::format("{}_playtime_id", word));
    // Plays() has to be read before the new stamp is written. With 5 plays from yesterday it gives
    // 0 and 1 is saved; stamped first, the old 5 would pass for today's and become 6.
    Saved().SetItem(plays, Plays() + 1);
    if (playsTime) Saved().StampNow(*playsTime);
    loadScene();
}

}  // namespace ravlo
