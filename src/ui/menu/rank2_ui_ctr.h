// The online leaderboards, a tab each. Parameter, optional: the RankPageEnum to open on.
#pragma once

#include <map>

#include "engine/core/color.h"
#include "framework/events/owned_action.h"
#include "ui/common/game_page.h"
#include "ui/menu/online_boards.h"

namespace ravlo {

// Gathers the online boards behind one tab switch. The six tab buttons differ only in the
// RankPageEnum they pass to ChooseTab, so a new board needs an enum value, a button handler and a
// place in the handler list. The chosen page and the map of board data are shared by all tabs, and
// a Line carries the values that ShowLine takes, whichever row they are for.
class Rank2UICtr final : public GamePage {
public:
    void Configure(engine::Settings& settings) override;
    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;

    void rank_friendBtnClickEvent() { ChooseTab(RankPageEnum::Friend); }
    void rank_dayBtnClickEvent() { ChooseTab(RankPageEnum::Day); }
    void rank_killBtnClickEvent() { ChooseTab(RankPageEnum::Kill); }
    void rank_globalBtnClickEvent() { ChooseTab(RankPageEnum::Global); }
    void rank_endlessBtnClickEvent() { ChooseTab(RankPageEnum::Endless); }
    void rank_bountyBtnClickEvent() { ChooseTab(RankPageEnum::Bounty); }
    void rank_shareBtnClickEvent() const;
    void rank_rankruleBtnClickEvent() const { OpenUI(UINameEnum::RankRuleUI); }
    void rank_closeBtnClickEvent() const { Close(); }

    RAVLO_HANDLERS(GamePage, rank_friendBtnClickEvent, rank_dayBtnClickEvent, rank_killBtnClickEvent,
                   rank_globalBtnClickEvent, rank_endlessBtnClickEvent, rank_bountyBtnClickEvent,
                   rank_shareBtnClickEvent, rank_rankruleBtnClickEvent, rank_closeBtnClickEvent);

private:
    // What a row of the list and the player's own row both show.
    struct Line {
        // From 0; negative when not ranked.
        int index;
        std::string name;
        int score;
        std::string head;
        // Unless the place has a medal.
        engine::Color color;
    };

    void Fetch(RankPageEnum page);
    OwnedAction RefreshOf(const OnlineBoard& board);

    void ChooseTab(RankPageEnum page);
    void UpdatePage(RankPageEnum page);
    void UpdateScoreBox() const;
    // A coroutine, unlike the methods around it, so its work may end later than the call that
    // began it.
    engine::Task<> UpdateFriendBox();
    void UpdateMyItem(const RemoteRankData& data) const;

    void TopListRanker(const ElementsOf& item, int index, const OnlineBoard& board);
    void RankListRander(const ElementsOf& item, int index, const RankeItemData& row);
    void ShowTab(const Elements& within, std::string_view button, RankPageEnum page) const;
    // Takes its values ready-made in a Line, so working out place, name and color is left to the
    // caller.
    void ShowLine(const ElementsOf& item, const Line& line) const;

    // Day stands until a parameter or a tab button names another page.
    RankPageEnum chosen = RankPageEnum::Day;
    // Holds at most one entry for each page. A page without data has no entry, and operator[] on
    // it would add a blank one, so use find or contains where absence matters.
    std::map<RankPageEnum, RemoteRankData> DataMap;

    std::vector<engine::Color> medalColors;
    engine::Color rowColor;
    engine::Color ownColor;
    engine::Color idleTabColor;
};

}  // namespace ravlo
