// The two small pages around the online leaderboards.
#pragma once

#include "framework/util/enums.h"
#include "services/host_features.h"
#include "ui/common/game_page.h"

namespace ravlo {

// Asks the player to share name and picture with the boards. Only the host can take the answer, through an invisible
// button of its own over "rr_confirmBtn". Parameter, optional: the RankPageEnum to go on to.
class RankConfirmUICtr final : public GamePage {
public:
    // For a button of that size around that screen point.
    static NativeButton NativeButtonOver(engine::Vec2 center, engine::Vec2 size, engine::IVec2 screen);

    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;

    void BounceResultCb(bool granted) const;
    void rr_closeBtnClickEvent() const { GoOnToBoard("authorization_closebutton_click"); }

    RAVLO_HANDLERS(GamePage, rr_closeBtnClickEvent);

private:
    void GoOnToBoard(std::string_view eventName) const;

    RankPageEnum board = RankPageEnum::Day;
};

class RankRuleUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void rr_closeBtnClickEvent() const { Close(); }

    RAVLO_HANDLERS(GamePage, rr_closeBtnClickEvent);
};

// A message to the side of the host that draws the friends' board.
struct OpenDataMessage {
    std::string type;
    std::string shareTicket;
    int score = 0;
};

}  // namespace ravlo
