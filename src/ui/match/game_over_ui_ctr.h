// The revive page: a few seconds in which a video brings the player's snake back.
// Parameters: the GameMode, and the player's earlier deaths in this match.
#pragma once

#include "framework/util/enums.h"
#include "ui/common/game_page.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ravlo {

class GameOverUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;
    void OnUpdate() override;

    void gameover_reviveBtnClickEvent();
    void gameover_cancelBtnClickEvent();
    // Ends the page without a video.
    void GameNoRevive();

    RAVLO_HANDLERS(GamePage, gameover_reviveBtnClickEvent, gameover_cancelBtnClickEvent);

private:
    // The remote configuration's choice of design, which the endless mode does not follow.
    std::string_view Design() const;
    std::string ReviveAdType() const;
    void ShowTimeLeft() const;

    float countDownTime = 10;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Text> _progressText;
    float _timer = 0;
    bool _isCountDownStart = false;
    GameMode gameMode = GameMode::Classic;
    int ReviveCount = 0;
};

}  // namespace ravlo
