#include "ui/match/result2_ui_ctr.h"

#include "framework/tables/config_ctr.h"
#include "modes/gaming_base_manager.h"
#include "modes/showdown/showdown.h"
#include "services/rank_data_manager.h"
#include "ui/match/reward_pages.h"
#include "ui/match/score_book.h"

namespace ravlo {
namespace {

constexpr int MedalPlaces = 3;
constexpr int BuiltInHeads = 12;

// In the order of GameMode.
constexpr std::array ModeTitles{"限时模式", "无尽模式", "赏金模式", "Tunrel", "城市模式"};

const GamingData* FindMatchData() {
    if (const auto* match = SceneBase::Active<GamingBaseManager>()) return &match->gamingData;
    if (const auto* showdown = SceneBase::Active<Showdown>()) return &showdown->gamingData;
    return nullptr;
}

}  // namespace

void Result2UICtr::OnOpend(const ParamList& param) {
    ResultPage::OnOpend(param);
    gameMode = param.Get<GameMode>(0);
    Settle(param.Get<std::vector<GameRoleInfo>>(1), param.Get<GameResultReason>(2));
    FindOwnProfile();
    if (const GamingData* match = FindMatchData()) HeadUrl = match->HeadMap;

    FadeInBox("rs_box");
    ShowHeading();
    ShowHero();
    UpdateRoleInfo("rs_content");
    AdHook("ResultUIOpen");
}

void Result2UICtr::OnClose(const ParamList& param) {
    ResultPage::OnClose(param);
    AdHook("ResultUIOpen");
}

void Result2UICtr::rs_nextBtnClickEvent() {
    Close();
    switch (gameMode) {
    case GameMode::Classic: return OpenReward(UINameEnum::Reward);
    case GameMode::Endless:
    case GameMode::Bimbal: return OpenReward(UINameEnum::EndlessRewardUI);
    case GameMode::Bounty:
    case GameMode::City: return PayAndLeave();
    }
}

int Result2UICtr::CoinsFor(int level) const {
    if (gameMode == GameMode::Bounty) return BountyConfigCtr::GetLevelScoreScale(level);
    return ScoreBook::GetCoin(level);
}

void Result2UICtr::RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const {
    const bool isOwn = index == playerIndex;
    row.SetText("name", isOwn ? MyName : role.NickName);
    row.SetAvatar("mask/icon", isOwn ? MyHead : HeadOf(role));
    row.SetText("coin", fmt::format("+{}", CoinsAt(index)));
    row.SetText("level", fmt::format("等级:{}", role.Level));

    const bool hasMedal = index < MedalPlaces;
    row.SetText("rank", index + 1);
    row.Show("rank", !hasMedal);
    row.Show("rank2bg", !hasMedal);
    row.Show("rank1bg", hasMedal);
    if (hasMedal) row.SetPicture("rank1bg", fmt::format("Result2UI/{}", index));

    row.SetPicture("rank2bg", isOwn ? "Result2UI/mincibg2" : "Result2UI/mincibg1");
    row.SetPicture("boxbg1", isOwn ? "Result2UI/paiminboxtop2" : "Result2UI/paiminboxtop1");
    row.SetPicture("boxbg", isOwn ? "Result2UI/paiminbox2" : "Result2UI/paiminbox1");
}

void Result2UICtr::ShowHeading() const {
    SetText("rs_modeTitle", ModeTitles.at(static_cast<std::size_t>(gameMode)));
    SetText("rs_rank", fmt::format("第{}名", playerIndex + 1));
    SetPicture("rs_titlebg", fmt::format("Result2UI/title{}", std::min(playerIndex, MedalPlaces) + 1));
}

void Result2UICtr::FindOwnProfile() {
    for (const auto& [page, board] : RankDataManager::Instance().DateMap) {
        if (!board.self.userIcon.empty()) MyHead = board.self.userIcon;
        if (!board.self.userName.empty()) MyName = board.self.userName;
    }
}

std::string Result2UICtr::HeadOf(const GameRoleInfo& role) const {
    const auto known = HeadUrl.find(role.NickName);
    if (known != HeadUrl.end() && !known->second.empty()) return known->second;
    return RandomBuiltInHead(BuiltInHeads);
}

void Result2UICtr::PayAndLeave() const {
    RewardPage::GetReward(Coin, 0);
    AdHook("ResultClose");
    BackToMenu();
}

}  // namespace ravlo
