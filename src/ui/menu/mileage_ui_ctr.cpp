/*
 * Lists the milestones and pays their rewards. Each row is turned into two short-lived Reward
 * values, one free and one for a video, which work out from the saved score and the saved claims
 * whether they are locked, claimed or open. Both ways of claiming end in GetReward, which pays and
 * records the claim, and then in UpdateUI, which redraws the list from the saved data.
 */
#include "ui/menu/mileage_ui_ctr.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/saves/player_info_mode.h"
#include "framework/saves/reward_modes.h"
#include "framework/widgets/super_scale_view.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

struct Currency {
    IntKey key;
    std::string_view name;
    std::string_view icon;
};

// By the type of a reward.
constexpr Currency Currencies[] = {
    {PlayerInfoMode::Coin, "金币", "Icon/ICN_rewardcoin"},
    {PlayerInfoMode::Gem, "宝石", "Icon/ICN_Jam"},
};

// One of a milestone's two rewards.
struct Reward {
    static Reward Free(const MileageData& row) { return {row, MileageInfoMode::Free, row.FreeType, row.FreeAmount}; }
    static Reward Video(const MileageData& row) {
        return {row, MileageInfoMode::Video, row.VideoType, row.VideoAmount};
    }

    // A score equal to the one needed is enough: at 500 points a milestone of 500 is open.
    bool IsLocked() const { return milestone.ScoreNeeded() > PlayerInfoMode().GetItem(PlayerInfoMode::Score); }
    // Claims are saved as lists of milestone ids, one for each kind, so taking the free reward
    // leaves the video reward open.
    bool IsClaimed() const { return std::ranges::count(MileageInfoMode().GetIndex(kind), milestone.Id) > 0; }
    bool IsClaimable() const { return !IsLocked() && !IsClaimed(); }
    // Null for an unknown type, which pays nothing.
    const Currency* PaidIn() const { return type >= 0 && type < std::ssize(Currencies) ? &Currencies[type] : nullptr; }

    // This is a reference, so a Reward must not outlive its row. The click and video actions
    // therefore copy the row and build the Reward afresh.
    const MileageData& milestone;
    std::string_view kind;
    int type;
    int amount;
};

void GetReward(const Reward& reward) {
    // Tested here again because the free button calls this without a check of its own, and a video
    // ends some time after ClaimByVideo made its check.
    if (!reward.IsClaimable()) return;
    if (const Currency* currency = reward.PaidIn()) {
        PlayerInfoMode().AddItem(currency->key, reward.amount);
        SDKManager::Instance().ShowToast(fmt::format("恭喜你获得了{}{}!", reward.amount, currency->name));
    }
    // The claim is recorded even when the type is unknown and nothing was paid.
    MileageInfoMode().SetIndex(reward.kind, reward.milestone.Id);
    GamePage::RefreshMainPage();
    GamePage::RefreshMainPage(UIEventEnum::UpdateMileage);
}

// The names of a reward's elements all begin with `prefix`.
void ShowReward(const ElementsOf& cell, const std::string& prefix, const Reward& reward) {
    const Currency* currency = reward.PaidIn();
    // With the prefix "free" this is the element "freeicon", and the others are "freeamount",
    // "freelock" and "freeget".
    cell.Show(prefix + "icon", currency != nullptr);
    if (currency) cell.SetPicture(prefix + "icon", currency->icon);
    cell.SetText(prefix + "amount", reward.amount);
    cell.Show(prefix + "lock", reward.IsLocked());
    cell.Show(prefix + "get", !reward.IsLocked() && reward.IsClaimed());
}

}  // namespace

void MileageUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("mg_box");
    auto& list = Element<SuperScaleView>("mg_list");
    list.RenderWith(this, &MileageUICtr::MileageRander);
    list.SetDatas(MileageData::GetAllData());
    UpdateUI();
}

void MileageUICtr::UpdateUI() const {
    SetText("mg_score", PlayerInfoMode().GetItem(PlayerInfoMode::Score));
    Element<SuperScaleView>("mg_list").Refresh();
}

void MileageUICtr::MileageRander(const ElementsOf& cell, int /*index*/, const MileageData& row) {
    cell.Self().SetName(fmt::format("milestone{}", row.Id));
    cell.SetText("score", row.Name);
    ShowReward(cell, "free", Reward::Free(row));
    ShowReward(cell, "video", Reward::Video(row));
    // The video button shows only while its reward can be claimed, and goes once it has been.
    cell.Show("video", Reward::Video(row).IsClaimable());
    cell.SetClick("freebtn", [this, row] { ClaimFree(row); });
    cell.SetClick("videobtn", [this, row] { ClaimByVideo(row); });
}

void MileageUICtr::ClaimFree(const MileageData& row) const {
    GetReward(Reward::Free(row));
    UpdateUI();
}

void MileageUICtr::ClaimByVideo(const MileageData& row) {
    // Checked before the offer, so that nobody watches a video for a reward that is locked or
    // already taken.
    if (!Reward::Video(row).IsClaimable()) return;
    video.Offer({.adType = "VideoMileage"},
                {.grant = [row] { GetReward(Reward::Video(row)); }, .show = [this] { UpdateUI(); }});
}

}  // namespace ravlo
