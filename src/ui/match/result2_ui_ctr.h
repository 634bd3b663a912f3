// The page that ends every match. Parameters: the GameMode, the ranking as GameRoleInfo rows, the GameResultReason.
#pragma once

#include "ui/match/result_page.h"

namespace ravlo {

class Result2UICtr final : public ResultPage {
public:
    void OnOpend(const ParamList& param) override;

    void rs_nextBtnClickEvent();

    RAVLO_HANDLERS(ResultPage, rs_nextBtnClickEvent);

private:
    int CoinsFor(int level) const override;
    void RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const override;

    void ShowHeading() const;
    void PayAndLeave() const;

    std::string MyHead;
    std::string MyName;
    // By nickname, the avatars of computer snakes that were named after a leaderboard's players.
    std::map<std::string, std::string> HeadUrl;
};

}  // namespace ravlo
