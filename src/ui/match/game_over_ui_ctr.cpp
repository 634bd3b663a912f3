/*
 * Counts down the seconds in which a player may revive, and sends the match manager one of three
 * answers. A watched video revives the player; cancelling or running out of time goes through
 * GameNoRevive, where the design decides between a normal revival and none. A pending video stops
 * both the countdown and the cancel button.
 */
#include "ui/match/game_over_ui_ctr.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr std::string_view MayGiveUp = "0";
constexpr std::string_view RevivesAnyway = "1";

std::string AdPrefix(GameMode mode) {
    switch (mode) {
    case GameMode::Endless: return "Endless";
    case GameMode::Bounty: return "Bounty";
    case GameMode::City: return "City";
    default: return "Normal";
    }
}

}  // namespace

void GameOverUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    gameMode = param.Get<GameMode>(0);
    ReviveCount = param.Get<int>(1);
    _progress = Element<engine::Image>("gameover_progress");
    _progressText = Element<engine::Text>("gameover_progressTxt");

    _timer = countDownTime = static_cast<float>(SDKManager::Instance().reviveTime);
    _isCountDownStart = true;
    ShowTimeLeft();
    // Endless matches always show the button, because Design() gives them "0" whatever the
    // configuration says.
    Show("gameover_cancelBtn", Design() == MayGiveUp);
    ShowVideoMarks();
    AdHook("GameOverUIOpen");
}

void GameOverUICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    // Stops OnUpdate from sending a second answer once the page is closed.
    _isCountDownStart = false;
    AdHook("GameOverUIClose");
}

void GameOverUICtr::OnUpdate() {
    // A video asked for in the countdown's last frame must still count.
    if (!_isCountDownStart || RewardedVideo::IsPending()) return;
    // Tested before the subtraction, so the frame that reaches zero still draws it and the answer
    // goes out on the next update.
    if (_timer <= 0) return GameNoRevive();
    _timer -= engine::Time::Delta();
    ShowTimeLeft();
}

void GameOverUICtr::ShowTimeLeft() const {
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when the time is gone.
    _progressText->SetContent(std::to_string(static_cast<int>(std::ceil(_timer))));
    // A configured time of zero would otherwise divide by zero.
    _progress->SetFillAmount(countDownTime > 0 ? _timer / countDownTime : 0);
}

void GameOverUICtr::gameover_reviveBtnClickEvent() {
    video.Offer({.adType = ReviveAdType(), .holdsTime = true},
                {.grant = [] { CloseAndSend(UINameEnum::GameOver, UIEventEnum::GamePlayerRevive); }});
}

void GameOverUICtr::gameover_cancelBtnClickEvent() {
    if (RewardedVideo::IsPending()) return;
    GameNoRevive();
    AdHook("GameOutBtn");
}

void GameOverUICtr::GameNoRevive() {
    CloseAndSend(UINameEnum::GameOver,
                 Design() == RevivesAnyway ? UIEventEnum::GamePlayerNormalRevive : UIEventEnum::GameNoRevive);
}

std::string_view GameOverUICtr::Design() const {
    return gameMode == GameMode::Endless ? MayGiveUp : SDKManager::Instance().GameOverMode;
}

std::string GameOverUICtr::ReviveAdType() const {
    // The first revival in an endless match gives "EndlessGameRelive1".
    return AdPrefix(gameMode) + "GameRelive" + std::to_string(ReviveCount + 1);
}

}  // namespace ravlo
