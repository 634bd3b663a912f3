// The extra-time page: when the clock has run out, a video buys some more seconds.
// Parameters: the GameMode, and how many offers this match has made before.
#pragma once

#include "framework/util/enums.h"
#include "ui/common/game_page.h"

namespace ravlo {

class GameTimeAddUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void gt_getBtnClickEvent();
    void gt_cancelBtnClickEvent();

    RAVLO_HANDLERS(GamePage, gt_getBtnClickEvent, gt_cancelBtnClickEvent);

private:
    GameMode gameMode = GameMode::Classic;
    int AddCount = 0;
    // In seconds.
    int AddTime = 0;
};

}  // namespace ravlo
