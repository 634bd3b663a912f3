/*
 * Offers extra seconds for a video and sends the manager either the seconds bought or a refusal.
 * The amount is settled when the page opens, from the mode and the number of earlier offers.
 */
#include "ui/match/game_time_add_ui_ctr.h"

#include <span>

#include "engine/ui/ui_tweens.h"
#include "framework/util/parse.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr int UsualSeconds = 20;
constexpr float TurnSeconds = 10;

// The spans point into the lists of the SDKManager and copy nothing. A mode without a list gets an
// empty span, hence the usual seconds.
std::span<const std::string> ListedSeconds(GameMode mode) {
    const auto& sdk = SDKManager::Instance();
    switch (mode) {
    case GameMode::Classic: return sdk.GameAddTimeSecond;
    case GameMode::Bounty: return sdk.BountyAddTimeSecond;
    case GameMode::City: return sdk.CityAddTimeSecond;
    default: return {};
    }
}

int OfferedSeconds(GameMode mode, size_t earlierOffers) {
    const auto listed = ListedSeconds(mode);
    // With a list of "30" and "x", the first offer is 30 seconds. The second falls back to 20
    // because its text is no number, and the third because the list has ended.
    return earlierOffers < listed.size() ? ParseNumber(listed[earlierOffers]).value_or(UsualSeconds) : UsualSeconds;
}

std::string AdType(GameMode mode, int earlierOffers) {
    const std::string prefix = mode == GameMode::Bounty ? "Bounty" : mode == GameMode::Endless ? "Endless" : "Normal";
    return prefix + "GameTimeAdd" + std::to_string(earlierOffers + 1);
}

}  // namespace

void GameTimeAddUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    gameMode = param.Get<GameMode>(0);
    AddCount = param.Get<int>(1);
    AddTime = OfferedSeconds(gameMode, AddCount);
    SetText("gt_addTime", "+" + std::to_string(AddTime) + "秒");
    engine::Spin(Element("gt_light"), TurnSeconds);
    ShowVideoMarks();
    AdHook("AddTiemUIOpen");
    AdHookAtClose("AddTiemUIClose");
}

void GameTimeAddUICtr::gt_getBtnClickEvent() {
    // Copies the seconds, as the page may be gone when the video ends.
    const auto addTime = [seconds = AddTime] {
        CloseAndSend(UINameEnum::GameTimeAddUI, UIEventEnum::GameAddGameTime, {seconds});
    };
    video.Offer({.adType = AdType(gameMode, AddCount), .holdsTime = true}, {.grant = addTime});
}

void GameTimeAddUICtr::gt_cancelBtnClickEvent() {
    // Otherwise a refusal could reach the manager ahead of the seconds that the video is about to
    // earn.
    if (RewardedVideo::IsPending()) return;
    CloseAndSend(UINameEnum::GameTimeAddUI, UIEventEnum::GameCancelAddGameTime);
}

}  // namespace ravlo
