// The result pages with a plain list, one for each mode that keeps a score.
// Parameters: the ranking as GameRoleInfo rows, the GameResultReason.
#pragma once

#include "framework/tables/config_ctr.h"
#include "ui/match/result_page.h"
#include "ui/match/score_book.h"

namespace ravlo {

class ListResultPage : public ResultPage {
public:
    void OnOpend(const ParamList& param) override;

    void result_continueBtnClickEvent();

    RAVLO_HANDLERS(ResultPage, result_continueBtnClickEvent);

protected:
    ListResultPage(GameMode mode, int (*coinsForLevel)(int), std::string_view rewardPage)
        : ResultPage(mode), coinsForLevel(coinsForLevel), rewardPage(rewardPage) {}

private:
    // What the page shows beside the player's place.
    virtual int Headline() const { return Player().Level; }
    int CoinsFor(int level) const override { return coinsForLevel(level); }
    void RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const override;

    int (*const coinsForLevel)(int);
    const std::string_view rewardPage;
};

class ResultUICtr final : public ListResultPage {
public:
    ResultUICtr() : ListResultPage(GameMode::Classic, ScoreBook::GetCoin, UINameEnum::Reward) {}
};

class EndlessResultUICtr final : public ListResultPage {
public:
    EndlessResultUICtr() : ListResultPage(GameMode::Endless, ScoreBook::GetCoin, UINameEnum::EndlessRewardUI) {}
};

class BountyResultUICtr final : public ListResultPage {
public:
    BountyResultUICtr()
        : ListResultPage(GameMode::Bounty, BountyConfigCtr::GetLevelScoreScale, UINameEnum::BountyRewardUI) {}

private:
    int Headline() const override { return Coin; }
};

class CityResultUICtr final : public ListResultPage {
public:
    CityResultUICtr() : ListResultPage(GameMode::City, CityConfigCtr::GetLevelScoreScale, UINameEnum::CityRewardUI) {}
};

}  // namespace ravlo
