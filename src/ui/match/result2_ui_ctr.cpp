/*
 * Settles a finished match and lays out its result. OnOpend hands the ranking to the base, which
 * books it, then draws heading, hero and list; the list calls back into RenderItem for each filled
 * row. The game mode is the shared key: it selects the coin formula, the title and where the next
 * button leads.
 */
#include "ui/match/result2_ui_ctr.h"

#include "framework/tables/config_ctr.h"
#include "framework/util/captions.h"
#include "modes/gaming_base_manager.h"
#include "modes/showdown/showdown.h"
#include "ui/match/profiles.h"
#include "ui/match/reward_pages.h"
#include "ui/match/score_book.h"

namespace ravlo {
namespace {

constexpr int MedalPlaces = 3;
constexpr int BuiltInHeads = 12;

// The themed mode goes by a name of its own on this page.
std::string_view TitleOf(GameMode mode) { return mode == GameMode::Bimbal ? "Tunrel" : ModeTitle(mode); }

// Looks for a GamingBaseManager first and for a Showdown second; null if neither is active.
const GamingData* FindMatchData() {
    if (const auto* match = SceneBase::Active<GamingBaseManager>()) return &match->gamingData;
    if (const auto* showdown = SceneBase::Active<Showdown>()) return &showdown->gamingData;
    return nullptr;
}

}  // namespace

void Result2UICtr::OnOpend(const ParamList& param) {
    ResultPage::OnOpend(param);
    // Must come before Settle, which uses the mode both in CoinsFor and to choose the records to
    // book.
    gameMode = param.Get<GameMode>(0);
    Settle(param.Get<std::vector<GameRoleInfo>>(1), param.Get<GameResultReason>(2));
    // Names and avatars have to be in place before UpdateRoleInfo, because RenderItem reads them.
    // Without match data HeadUrl stays empty and rivals get built-in heads.
    const Profile own = OwnProfile();
    MyName = own.name;
    MyHead = own.head;
    if (const GamingData* match = FindMatchData()) HeadUrl = match->HeadMap;

    FadeInBox("rs_box");
    ShowHeading();
    ShowHero();
    UpdateRoleInfo("rs_content");
    AdHook("ResultUIOpen");
    AdHookAtClose("ResultUIOpen");
}

void Result2UICtr::rs_nextBtnClickEvent() {
    Close();
    switch (gameMode) {
    case GameMode::Classic: return OpenReward(UINameEnum::Reward);
    case GameMode::Endless:
    case GameMode::Bimbal: return OpenReward(UINameEnum::EndlessRewardUI);
    // These two modes open no reward page from here: the coins are paid at once and the menu
    // follows.
    case GameMode::Bounty:
    case GameMode::City: return PayAndLeave();
    }
}

// Bounty coins come from the same table value that ScoreBook adds to the bounty record. The other
// modes draw at random from a level band, so calling this twice for one level can give two
// amounts.
int Result2UICtr::CoinsFor(int level) const {
    switch (gameMode) {
    case GameMode::Classic:
    case GameMode::Endless:
    case GameMode::Bimbal:
    case GameMode::City: return ScoreBook::GetCoin(level);
    case GameMode::Bounty: return BountyConfigCtr::GetLevelScoreScale(level);
    }
    return 0;
}

void Result2UICtr::RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const {
    const bool isOwn = index == playerIndex;
    row.SetText("name", isOwn ? MyName : role.NickName);
    row.SetAvatar("mask/icon", isOwn ? MyHead : RivalHead(HeadUrl, role.NickName, BuiltInHeads));
    row.SetText("coin", fmt::format("+{}", CoinsAt(index)));
    row.SetText("level", fmt::format("等级:{}", role.Level));

    // Indices 0 to 2 get a medal picture of that number in place of the written rank. The number
    // is set in any case but hidden under a medal.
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
    // An empty title leaves the text element as it was.
    if (const std::string_view title = TitleOf(gameMode); !title.empty()) SetText("rs_modeTitle", title);
    SetText("rs_rank", fmt::format("第{}名", playerIndex + 1));
    // First place (index 0) gives title1 and third gives title3; from the fourth on the index is
    // capped at 3, so all share title4.
    SetPicture("rs_titlebg", fmt::format("Result2UI/title{}", std::min(playerIndex, MedalPlaces) + 1));
}

void Result2UICtr::PayAndLeave() const {
    // Pays the amount fixed in Settle, the same that the player's row shows, and no gems.
    RewardPage::GetReward(Coin, 0);
    AdHook("ResultClose");
    BackToMenu();
}

}  // namespace ravlo
