// The lobbies of the endless, bounty and city modes: the week's record, the way in and the way to the leaderboard.
// Whatever the remote configuration says, the day's first play is free here and every other costs a video.
#pragma once

#include "framework/saves/period_record.h"
#include "framework/util/enums.h"
#include "ui/common/game_page.h"
#include "ui/common/mode_entry.h"

namespace ravlo {

class LobbyPage : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void el_playBtnClickEvent() { entry.Press(video, CostsVideo()); }
    void el_rankBtnClickEvent() { OpenLeaderboard({board}); }
    void el_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, el_playBtnClickEvent, el_rankBtnClickEvent, el_closeBtnClickEvent);

protected:
    LobbyPage(const ModeEntry& entry, const PeriodRecord& record, std::string_view recordUnit, RankPageEnum board)
        : entry(entry), record(record), recordUnit(recordUnit), board(board) {}

private:
    void UpdateUI() const;
    bool CostsVideo() const { return entry.Plays() > 0; }

    const ModeEntry& entry;
    const PeriodRecord& record;
    const std::string_view recordUnit;
    const RankPageEnum board;
};

class EndlessUICtr final : public LobbyPage {
public:
    EndlessUICtr() : LobbyPage(EndlessEntry, records::Endless, "Lv", RankPageEnum::Endless) {}
};

class BountyUICtr final : public LobbyPage {
public:
    BountyUICtr() : LobbyPage(BountyEntry, records::Bounty, "$", RankPageEnum::Bounty) {}
};

class CityUICtr final : public LobbyPage {
public:
    CityUICtr() : LobbyPage(CityEntry, records::City, "$", RankPageEnum::City) {}
};

}  // namespace ravlo
