#include "ui/match/game_time_add_ui_ctr.h"

#include <span>

#include "engine/motion/tween.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/util/parse.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int UsualSeconds = 20;
constexpr Vec3 ClockwiseTurn{0, 0, -360};
constexpr float TurnSeconds = 10;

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
    Tween::RotateBy(Element("gt_light"), ClockwiseTurn, TurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    AdHook("AddTiemUIOpen");
}

void GameTimeAddUICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    AdHook("AddTiemUIClose");
}

void GameTimeAddUICtr::gt_getBtnClickEvent() {
    const auto addTime = [seconds = AddTime] {
        GameUICtr::Instance().CloseUI(UINameEnum::GameTimeAddUI);
        GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::GameAddGameTime, {seconds});
    };
    video.Offer({.adType = AdType(gameMode, AddCount), .holdsTime = true}, {.grant = addTime});
}

void GameTimeAddUICtr::gt_cancelBtnClickEvent() {
    if (RewardedVideo::IsPending()) return;
    Close();
    SendEventToSceneManager(UIEventEnum::GameCancelAddGameTime);
}

}  // namespace ravlo
