/*
 * Draws the offline ladder and pays the reward for the player's place. Rivals come from the table
 * and are sorted by score, and the player is put in at the place that LadderStanding gives. Two
 * lists show parts of that one ladder: the top, and a window that ends at the player. Claiming
 * goes through GetReward, directly or after a video, and then through ShowClaimed, which redraws
 * from the saved data.
 */
#include "ui/menu/rank_ui_ctr.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "framework/pages/page_layout.h"
#include "framework/saves/player_info_mode.h"
#include "framework/util/captions.h"
#include "framework/util/tool.h"
#include "framework/widgets/list_items.h"
#include "services/sdk_manager.h"
#include "ui/menu/ladder_standing.h"

namespace ravlo {
namespace {

using engine::Object;
using engine::Vec2;

constexpr int VideoMultiple = 3;
constexpr float UnfoldSeconds = 0.5f;

constexpr std::string_view ActiveBackgroundPath = "RankUI/BTN_reward1";
constexpr std::string_view InactiveBackgroundPath = "RankUI/BTN_reward2";

struct Rung {
    std::string name;
    int score;
};

// The rivals, best first, with the player among them.
std::vector<Rung> LadderWithPlayerAt(int index) {
    // The index counts from 0 and may be at most the number of rivals, since insert accepts no
    // position beyond the end. The player's score is not compared here: the place alone decides
    // the position.
    std::vector<Rung> ladder;
    for (const RankData& rival : RankData::GetAllData()) ladder.push_back({rival.NickName, rival.Score()});
    // Rivals with equal scores come in no fixed order, because this sort is not stable.
    std::ranges::sort(ladder, std::greater(), &Rung::score);
    ladder.insert(ladder.begin() + index, {OwnName, PlayerInfoMode().GetItem(PlayerInfoMode::Score)});
    return ladder;
}

// Fills as many rows as the list has children, beginning at ladder entry first. The ladder must
// reach that far, or at() throws.
void FillRows(const Object& list, const std::vector<Rung>& ladder, int first, int playerIndex) {
    for (int index = first; Object * row : list.Children()) {
        const auto& item = row->Require<RankItemUI>();
        item.Init(index + 1, ladder.at(index).name, ladder.at(index).score);
        // The old index is compared and the counter moves on in the same step, so the rows after
        // the player's are still numbered correctly.
        if (index++ != playerIndex) continue;
        item.SetActiveBackground();
        item.Element<engine::Image>("backgroundImg").SetColor(engine::White);
    }
}

// What the block holds grows with the canvas, but the block itself keeps to its parent's area.
void ScaleInPlace(Object& block) {
    ScaleWithCanvas(block);
    const Vec2 center(0.5f);
    // Must follow the scaling, whose result it reads. At a scale of 1.25 the reach is 0.4, so the
    // anchors run from 0.1 to 0.9, and 0.8 of the parent times 1.25 fills it exactly.
    const Vec2 reach = center / block.LocalScale().x;
    block.Require<engine::Rect>().SetAnchors(center - reach, center + reach);
}

// Only the setting "0" turns the offer off.
bool IsTriplingOffered() { return SDKManager::Instance().MainVideoToast != "0"; }

void GetReward(int multiple) {
    // Read afresh, not passed in, because a video ends some time after the tap that started it.
    const LadderStanding standing = LadderStanding::Current();
    if (!standing.isClaimable) return;
    PlayerInfoMode player;
    player.AddItem(PlayerInfoMode::Coin, multiple * standing.tier.Reward_value);
    // Moves the saved index past the tier just paid. Tier 4 with a reward of 500, tripled, adds
    // 1500 coins and stores 5.
    player.SetItem(PlayerInfoMode::RankRewardIndex, standing.tier.Id + 1);
    GamePage::RefreshMainPage();
    GamePage::RefreshMainPage(UIEventEnum::UpdateMileage);
}

}  // namespace

void RankUICtr::InitView() {
    GamePage::InitView();
    FadeInBox("rank_box");
    for (const char* list : {"rank_topList", "rank_bottomList"}) {
        // The rows share one delay, so they unfold together once the box has faded in.
        for (Object* row : Element(list).Children()) Unfold(*row, UnfoldSeconds).SetDelay(BoxFadeSeconds);
    }
}

void RankUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    ShowLadder();
    ScaleInPlace(Element("rank_List"));
    UpdateCoin();
    UpdateUI();
    AdHook("MileageUIOpen");
    AdHookAtClose("MileageUIClose");
}

void RankUICtr::ShowLadder() const {
    const int place = LadderStanding::Current().place;
    // Places count from 1 and ladder entries from 0.
    const int myRankIndex = place - 1;
    const std::vector<Rung> ladder = LadderWithPlayerAt(myRankIndex);
    const Object& window = Element("rank_bottomList");
    FillRows(Element("rank_topList"), ladder, 0, myRankIndex);
    // The player stands in the last row of the window unless the place is too high for that. With
    // five rows, place 50 starts at entry 45 and shows ranks 46 to 50, while place 3 starts at 0
    // and shows ranks 1 to 5.
    FillRows(window, ladder, std::max(place - window.ChildCount(), 0), myRankIndex);
}

void RankUICtr::UpdateThreeGet() const {
    Show("rank_threeGetBtn", LadderStanding::Current().isClaimable && IsTriplingOffered());
    Show("rank_threeGouzi", IsThreeGet);
}

void RankUICtr::UpdateUI() const {
    const LadderStanding standing = LadderStanding::Current();
    // Shows what a claim would pay under the present choice, so a reward of 500 reads as 1500
    // while tripling is on.
    const int coins = standing.tier.Reward_value * (IsThreeGet ? VideoMultiple : 1);
    SetText("rank_myGoalTxt", "第" + standing.tier.Name + "名");
    SetText("rank_rewardAmountTxt", Tool::GetNumberAbbreviation(coins, 1));
    SetPicture("rank_rewardBtn", standing.isClaimable ? ActiveBackgroundPath : InactiveBackgroundPath);
    Show("rank_rewardAd", standing.isClaimable && IsThreeGet);
    UpdateThreeGet();
}

void RankUICtr::rank_threeGetBtnClickEvent() {
    // Only flips the choice; no video starts until the reward button is pressed.
    IsThreeGet = !IsThreeGet;
    UpdateUI();
}

void RankUICtr::rank_rewardBtnClickEvent() {
    // Keeps a second tap from starting another claim while a video is under way.
    if (RewardedVideo::IsPending()) return;
    if (!LadderStanding::Current().isClaimable) return ShowTip("没到达指定排名");
    if (IsThreeGet && IsTriplingOffered()) {
        // The grant captures nothing and so does not depend on this page, whereas the show step
        // uses its elements.
        video.Offer({.report = VideoOffer::Report::Nothing},
                    {.grant = [] { GetReward(VideoMultiple); }, .show = [this] { ShowClaimed(); }});
    } else {
        GetReward(1);
        ShowClaimed();
    }
}

void RankUICtr::ShowClaimed() const {
    // The coin counter is left to the callback of the flight, while UpdateUI redraws the goal and
    // the buttons for the new standing at once.
    FlyInto(Counters, {.from = "rank_rewardBtn"}, [this] { UpdateCoin(); });
    UpdateUI();
}

}  // namespace ravlo
