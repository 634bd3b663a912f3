/*
 * Runs the consent page and the rule page of the online boards. On opening, the consent page lays
 * the host's button over its own confirm button and waits for the answer in BounceResultCb.
 * Answering and closing both lead through GoOnToBoard to the leaderboard, and only a granted
 * answer also loads the rank data and pays coins.
 */
#include "ui/menu/rank_dialogs.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/ui/rect.h"
#include "services/rank_data_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr int ConsentCoins = 1000;
constexpr float NativeButtonGrowth = 1.2f;
constexpr char ClearPicture[] = "Assets/UI/UIAssets/Kit/clear.png";

}  // namespace

// The page measures y from the bottom and the host from the top, so y is flipped. On a 750 by 1334
// screen, center (375, 300) and size (200, 80) give the corner (275, 994) and the extent (240,
// 96).
NativeButton RankConfirmUICtr::NativeButtonOver(engine::Vec2 center, engine::Vec2 size, engine::IVec2 screen) {
    const engine::Vec2 fromTopLeft(center.x, static_cast<float>(screen.y) - center.y);
    const engine::IVec2 corner = glm::floor(glm::abs(fromTopLeft) - size / 2.0f);
    const engine::IVec2 extent = glm::floor(glm::abs(size * NativeButtonGrowth));
    return {corner.x, corner.y, extent.x, extent.y, ClearPicture, screen.x, screen.y};
}

void RankConfirmUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    // Without a parameter the field keeps the value it has, which is Day at first.
    board = param.GetOr(0, board);
    FadeInBox("rr_box");

    const auto& confirm = Element<engine::Rect>("rr_confirmBtn");
    // The host may answer after the page is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    const auto answered = [page = engine::Handle(*this)](bool granted) {
        if (page) page->BounceResultCb(granted);
    };
    SDKManager::Instance().BounceUp(
        NativeButtonOver(confirm.ScreenCenter(), confirm.Size(), engine::Screen::Size()),
        /*bounceCb=*/[] {}, answered);
}

void RankConfirmUICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    // The button belongs to the host and not to the page, so it has to be taken away separately.
    SDKManager::Instance().BounceBtnClear();
}

void RankConfirmUICtr::BounceResultCb(bool granted) const {
    // Comes before the test, so a refusal still reaches the board and is reported under the same
    // event name.
    GoOnToBoard("authorization_click");
    if (!granted) return;
    RankDataManager::Instance().LoadAllData();
    PlayerInfoMode().AddItem(PlayerInfoMode::Coin, ConsentCoins);
    SDKManager::Instance().ShowToast(fmt::format("获得了{}金币!", ConsentCoins));
    // Follows AddItem so that the main page reads the new coin total.
    RefreshMainPage();
}

void RankConfirmUICtr::GoOnToBoard(std::string_view eventName) const {
    Close();
    OpenUI(UINameEnum::Rank2, {board});
    SDKManager::Instance().Event(eventName, {{"level", PlayerInfoMode().GetItem(PlayerInfoMode::LevelScore)}});
}

void RankRuleUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("rr_box");
}

}  // namespace ravlo
