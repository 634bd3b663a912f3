// The main menu's upgrades and boosts.
#include "engine/core/log.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/tables/rows.h"
#include "framework/util/tool.h"
#include "ui/menu/main_ui_ctr.h"

namespace ravlo {
namespace {

constexpr int CoinBoostBase = 1500;
// Each starting level adds the next of these, round and round.
constexpr std::array CoinBoostCycle{400, 500, 600};

// Level 0 gives 1500, and level 4 gives 1500 + 400 + 500 + 600 + 400 = 3400, the cycle having
// begun again.
int CoinBoostAt(int level) {
    int coins = CoinBoostBase;
    for (int step = 0; step < level; ++step) coins += CoinBoostCycle[step % CoinBoostCycle.size()];
    return coins;
}

std::string Setting(std::string_view key) { return std::to_string(RemoteConfig::ValueOf(key)); }

}  // namespace

void MainUICtr::ShowUpgrade(const Upgrade& upgrade) {
    const ElementsOf card(Element(upgrade.button));
    // The card shows either its price or the video mark, never both, following the same test that
    // Buy uses to choose the way of paying.
    const bool affordable = upgrade.IsAffordable();
    card.SetText("prop_stats", "Lv+" + std::to_string(upgrade.Level()));
    card.SetText("coin_amount", Tool::GetNumberAbbreviation(upgrade.Price()));
    card.Show("coin_amount", affordable);
    card.Show("video", !affordable);
    card.SetPicture("button_back", affordable ? "MainUI/BTN_main" : "MainUI/BTN_main_2");
}

// Raising the saved level and showing the result are kept apart: with enough coins both run at
// once, otherwise they become the grant and show steps of a video. Both copy the upgrade, since
// they may run after this call has returned.
void MainUICtr::Buy(const Upgrade& upgrade) {
    // A press while a video is pending does nothing, so no second purchase can start in the
    // meantime.
    if (RewardedVideo::IsPending()) return;
    engine::Log::Info("{}", upgrade.logLine);
    const auto raise = [upgrade] {
        PlayerInfoMode().AddItem(upgrade.key, 1);
        RefreshMainPage();
    };
    // The coin boost's amount follows the starting level, so its label is worked out again after
    // an upgrade.
    const auto celebrate = [this, upgrade] {
        SendEventToSceneManager(upgrade.event);
        UpdatePropGetcoin();
    };
    if (!upgrade.IsAffordable()) return VideoConfirmShow(upgrade.adType, {.grant = raise, .show = celebrate});

    PlayerInfoMode player;
    // Price() is computed from the saved level, so the coins must go before raise() runs. At level
    // 2 this takes 1600; after the raise it would take 2400.
    player.AddItem(PlayerInfoMode::Coin, -upgrade.Price());
    raise();
    celebrate();
    // The analytics count a purchase with coins as a watched video too.
    RewardedVideo::ReportEnd({.adType = std::string(upgrade.adType)}, player.GetItem(PlayerInfoMode::Level), true);
}

void MainUICtr::UpdatePropGetcoin() {
    // The amount is kept as well as shown, because main_coinPropBtnClickEvent pays out this very
    // number.
    PropGetcoin = CoinBoostAt(LevelUpgrade.Level());
    SetText("prop_getcoin", "+" + Tool::GetNumberAbbreviation(PropGetcoin));
}

void MainUICtr::UpdatePropSpeed() { SetText("prop_upspeed", "x" + Setting("L_B_SPEED")); }

void MainUICtr::UpdatePropMagnet() { SetText("prop_upmagnet", Setting("L_B_MAGNET") + "秒"); }

void MainUICtr::Offer(const Boost& boost) {
    const auto apply = [boost] {
        // If the video ends while a match is loading, there is no dragon yet for the event to act on.
        if (boost.promise) *boost.promise = true;
        GameUICtr::Instance().SendEventToSceneManager(boost.event,
                                                      boost.amount ? ParamList{*boost.amount} : ParamList{});
    };
    VideoConfirmShow(boost.adType, {.grant = apply, .show = [this, boost] { Hide(boost.button); }});
}

void MainUICtr::main_coinPropBtnClickEvent() {
    // The amount is copied at the press, so the player gets what the label promised then, even if
    // the level changes before the video ends.
    const auto pay = [coins = PropGetcoin] { PlayerInfoMode().AddItem(PlayerInfoMode::Coin, coins); };
    VideoConfirmShow("CoinProp", {.grant = pay, .show = [this] { BurstCoins(); }});
}

// The counter changes only when the coins have arrived.
void MainUICtr::BurstCoins() {
    FlyInto(Counters, {.from = "main_coinPropBtn"}, [this] { UpdateUI(); });
    Hide("main_coinPropBtn");
}

void MainUICtr::VideoConfirmShow(std::string_view adType, VideoActions actions) {
    video.Offer({.adType = std::string(adType), .asksFirst = true}, std::move(actions));
}

}  // namespace ravlo
