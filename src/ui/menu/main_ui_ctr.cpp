/*
 * Fills the main menu from the saved data each time it opens, then keeps the gift button current
 * with a one-second loop. Opening also starts a chain of pages that come up unasked: CheckNewGift
 * may open the skin gift, and its closing leads to CheckGameCount, which may open the gift pack.
 * LoadSceneOverCtrEvent can start the same chain once a scene has loaded, until CheckGameCount has
 * set IsGameCountCheck.
 */
#include "ui/menu/main_ui_ctr.h"

#include <fmt/core.h>

#include "engine/ui/ui_tweens.h"
#include "framework/events/time_manager.h"
#include "framework/saves/gift_modes.h"
#include "framework/tables/config_ctr.h"
#include "framework/util/tool.h"
#include "modes/ladder.h"
#include "services/sdk_manager.h"
#include "ui/common/pulse.h"
#include "ui/menu/ladder_standing.h"

namespace ravlo {
namespace {

constexpr float GiftPulsePeak = 1.3f;
constexpr float GiftPulseSeconds = 0.8f;
constexpr float LightTurnSeconds = 10;

// 5:0:7, 12:30 or 9.
std::string Countdown(TimeSpan left) {
    // 18007 seconds split into 5, 0 and 7, and 750 into 12 and 30. The parts are not padded with
    // zeros, and leading units that are zero are dropped.
    const auto total = left.TotalSeconds();
    const auto hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours > 0) return fmt::format("{}:{}:{}", hours, minutes, seconds);
    return minutes > 0 ? fmt::format("{}:{}", minutes, seconds) : std::to_string(seconds);
}

bool HasGiftVideosLeft() { return GiftMode().GetItem(GiftMode::GiftGetMaxCount) < ConfigCtr::GiftGetMaxCount; }

}  // namespace

void MainUICtr::InitView() {
    GamePage::InitView();
    Show("main_moregame", SDKManager::Instance().CheckChannel("HasMoreGame"));
    Pulse(Element("main_playBtn"));
    Pulse(Element("main_giftBtn/prop_icon"), GiftPulsePeak, GiftPulseSeconds);
    engine::Spin(Element("main_leftGiftLight"), LightTurnSeconds);
    // When loading has already finished, the handler is run by hand instead of waiting for the
    // event.
    if (SceneController::Instance().Loadinged) LoadSceneOverCtrEvent();
}

void MainUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    const bool offersCoins = SDKManager::Instance().MainProp == "0";
    Show("main_coinPropBtn", offersCoins);
    Show(TimeBoost.button, !offersCoins);
    GiftMode().CheckGiftTime();
    CheckMileage();
    UpdateUI();
    UpdatePropGetcoin();
    UpdatePropSpeed();
    UpdatePropMagnet();
    UpdateGiftTime();
    CheckNewGift();
    TimeManager::Instance().Loop(MillisecondsPerSecond, {this, &MainUICtr::onSecond});
    AdHook("StartViewOpen");
    AdHookAtClose("StartViewClose");
}

void MainUICtr::main_playBtnClickEvent() {
    OpenUI(UINameEnum::ModeUI);
    AdHook("StartGameBtn");
}

void MainUICtr::main_moregameClickEvent() { SDKManager::Instance().TriggerSDK("OpenMoreGame"); }

void MainUICtr::UpdateUI() {
    ShowPurse(Counters);
    SetText("GameStatus/bossTxt", fmt::format("第 {} 关", ClassicLadder.Stage().Id));
    SetText("GameStatus/bossLevelTex", fmt::format("Lv {}", ClassicLadder.BossLevel()));
    for (const Upgrade& upgrade : {LevelUpgrade, SpeedUpgrade, MagnetUpgrade}) ShowUpgrade(upgrade);
    ShowVideoMarks();
}

void MainUICtr::CheckMileage() { Show("main_mileageBtn/RedDot", LadderStanding::Current().isClaimable); }

void MainUICtr::UpdateGiftTime() {
    const GiftMode gifts;
    const int granted = gifts.GetItem(GiftMode::GiftCount);
    const int unspent = granted - gifts.GetItem(GiftMode::CurUseGiftCount);
    // Inside the gift window the button stays as long as there is a pack to use or a video left to
    // earn one. With 3 granted and 1 used the label reads 2/3; with none unspent it counts down
    // instead, which is why onSecond calls this again.
    const bool offered = gifts.CheckGiftOutTime() && (unspent > 0 || HasGiftVideosLeft());
    Show("main_giftBtn", offered);
    if (!offered) return;
    SetText("main_gifttime",
            unspent > 0 ? fmt::format("次数:{}/{}", unspent, granted) : Countdown(gifts.GetGiftOutTime()));
}

void MainUICtr::LoadSceneOverCtrEvent() {
    if (!IsGameCountCheck) CheckNewGift();
}

void MainUICtr::CheckNewGift() {
    const bool isOddVisit = SDKManager::Instance().GameCount % 2 != 0;
    if (isOddVisit || PlayerInfoMode().GetItem(PlayerInfoMode::NewGiftGet) == "1") return;
    // The action outlives this call, so it holds a handle and checks that the page still exists
    // before using it.
    const Action closed = [page = engine::Handle(this)] {
        // A change of scene closes both pages, and is no moment for another gift.
        if (page && !page->Self().IsDoomed()) page->CheckGameCount();
    };
    OpenUI(UINameEnum::NewGitfUI, {closed});
}

void MainUICtr::CheckGameCount() {
    IsGameCountCheck = true;
    PlayerInfoMode player;
    GiftMode gifts;
    auto& scenes = SceneController::Instance();
    // GiftNewShow goes from 0 to 1 when the gift pack first comes up, after exactly one match.
    // From then on only the reminder can apply, and IsGuildShow, set below for both cases, holds
    // that back while it stays true.
    const int shown = player.GetItem(PlayerInfoMode::GiftNewShow);
    const bool isFirstMatchGift = shown == 0 && player.GetItem(PlayerInfoMode::GameCount) == 1;
    const bool isReminder = shown == 1 && HasGiftVideosLeft() && gifts.CheckGiftOutTime() && !scenes.IsGuildShow;
    if (!isFirstMatchGift && !isReminder) return;

    OpenUI(UINameEnum::GiftUI);
    scenes.IsGuildShow = true;
    if (!isFirstMatchGift) return;
    player.SetItem(PlayerInfoMode::GiftNewShow, 1);
    gifts.StampNow(GiftMode::GiftTime);
}

}  // namespace ravlo
