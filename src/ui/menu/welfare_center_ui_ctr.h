// A daily reward for sharing the game, paid when the host reports that the player has come back from sharing.
#pragma once

#include "framework/events/owned_action.h"
#include "ui/common/game_page.h"

namespace ravlo {

class WelfareCenterUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void wc_shareBtnClickEvent();
    void wc_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, wc_shareBtnClickEvent, wc_closeBtnClickEvent);

private:
    void ShareBoxUpdate();

    // These belong to no page: the player may come back after this one has closed.
    static OwnedAction OnReturn();
    static void ShareCallBack();
};

}  // namespace ravlo
