// The base of the pages that show a match's final ranking and book the player's result.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "ui/common/game_page.h"

namespace ravlo {

class ResultPage : public GamePage {
protected:
    explicit ResultPage(GameMode mode = GameMode::Classic) : gameMode(mode) {}

    // Finds the player, fixes the coins earned and books the scores. Throws if no entry is the player's.
    void Settle(const std::vector<GameRoleInfo>& ranking, GameResultReason reason);
    // Shows the player's dragon, crowned and in confetti if it has won.
    void ShowHero() const;
    // Unfolds the list, and fills its children in ranking order; those left over are hidden. A player who would not
    // be among them takes the last.
    void UpdateRoleInfo(std::string_view list);
    void OpenReward(std::string_view page) const;

    const GameRoleInfo& Player() const { return RoleInfoList[playerIndex]; }
    // The player's are always the same; another's may be a fresh draw.
    int CoinsAt(int index) const { return index == playerIndex ? Coin : CoinsFor(RoleInfoList[index].Level); }

    GameMode gameMode;
    std::vector<GameRoleInfo> RoleInfoList;
    int playerIndex = 0;
    int Coin = 0;

private:
    virtual int CoinsFor(int level) const = 0;
    virtual void RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const = 0;

    GameResultReason Reason = GameResultReason::TimeOut;
};

}  // namespace ravlo
