// The features of a mini-game host that the game asks for. No channel of this build has them, so each gives a fixed
// neutral answer or does nothing, and no action that is handed in is ever called. The callers go by these answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "framework/events/param_list.h"
#include "framework/tables/config_ctr.h"

namespace ravlo {

// The numbers by which the leaderboard service knows its boards.
enum class BoardType {
    Endless = ConfigCtr::EndlessRankType,
    Day = ConfigCtr::DayRankType,
    Kill = ConfigCtr::KillRankType,
    Global = ConfigCtr::GlobalRankType,
    Bounty = ConfigCtr::BountyRankType,
    City = ConfigCtr::CityRankType,
};

// The dates read "yyyy-MM-dd". The first pair bounds the season, the second the scores that count.
struct RankRequest {
    BoardType type{};
    int total = 0;
    std::string start, end, UpdateStart, UpdateEnd;
    int localscore = 0;
};

// Where the host lays a button of its own: whole pixels from the top left corner of a stage of the given size.
struct NativeButton {
    int x = 0, y = 0, width = 0, height = 0;
    std::string btnimgurl;
    int stageWidth = 0, stageHehgit = 0;
};

// Named values that go with an event: {{"ad_type", "Revive"}, {"level", 3}}.
using EventValues = engine::Json::Members;

class HostFeatures {
public:
    // Leaderboards. An answer is a RemoteRankData as JSON.
    engine::Task<std::string> GetRank(BoardType) { co_return ""; }
    engine::Task<std::string> GetRank(RankRequest) { co_return ""; }
    void SetRank(int /*score*/, BoardType) {}

    // The user.
    engine::Task<bool> CheckUserInfo() { co_return false; }
    engine::Task<bool> CheckPrivacySetting() { co_return false; }
    std::string GetOpenId() { return ""; }
    std::string GetStorage(std::string_view /*key*/) { return ""; }
    void SetStorage(std::string_view /*key*/, std::string_view /*data*/) {}

    // Notices and sharing.
    void ShowToast(std::string_view /*title*/) {}
    void ShowModal(std::string_view /*title*/, std::string_view /*content*/, Action /*confirm*/, Action /*cancel*/) {}
    void InitShare() {}
    void HideShareMenu() {}
    void ShareAppMessage(std::string_view /*title*/, std::string_view /*imageUrl*/, std::string_view /*imageUrlId*/) {}

    // Native buttons.
    void BounceUp(const NativeButton&, Action /*bounceCb*/, std::function<void(bool)> /*bounceResultCb*/) {}
    void BounceBtnClear() {}
    void CreateGameClubBtn(std::string_view /*img*/, int /*width*/, int /*height*/) {}
    void ShowGameClubButton(int /*left*/, int /*top*/, Action /*tapCall*/) {}
    void HideGameClubButton() {}
    void DestoryGameClubButton() {}

    // The side bar. CheckScene asks whether the game was launched from it.
    engine::Task<bool> CheckScene() { co_return false; }
    void NavigateToScene() {}
    void ListenNavigateToScene() {}
    void NavigateToSceneOnShow(const EventValues& /*param*/) {}
    void AddSidebarOnShow(Action /*callback*/) {}
    void ClearSidebarOnShow() {}

    // The host's own ads, by the key of a place in the game, and its own analytics.
    void GetAdById(std::string_view /*adKey*/, std::function<void(const std::string&)> /*callback*/ = {}) {}
    void EventReporting(std::string_view /*eventId*/, float /*eventValue*/, const EventValues& /*parameters*/) {}
    void InitHasGame() {}
};

}  // namespace ravlo
