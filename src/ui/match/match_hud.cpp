// The HUD's opening, and its controls.
#include "ui/match/match_hud.h"

#include <fmt/core.h>

#include "framework/events/time_manager.h"
#include "framework/widgets/joystick_button.h"
#include "framework/widgets/key_board_component.h"
#include "modes/gaming_base_manager.h"
#include "snake/body/snake_role.h"

namespace ravlo {
namespace {

constexpr int StartCountdownMs = 3000;
constexpr float DebugSpeedStep = 0.01f;

constexpr StockedItem MagnetItem{"gm_magnetProp2Btn", PlayerInfoMode::GamingMagnet, UIEventEnum::GamingMagnet,
                                 "GamingMagnetProp"};
constexpr StockedItem SpeedItem{"gm_speedProp2Btn", PlayerInfoMode::GamingSpeedUp, UIEventEnum::GamingAddSpeed,
                                "GamingSpeedProp"};

// Does nothing without a snake. The speed stops at 0: 0.005 less a step of 0.01 gives 0, not a
// negative. The new speed is in place before the body gap is reset.
void ChangeSpeed(SnakeRole* role, float change) {
    if (!role) return;
    role->speed = std::max(role->speed + change, 0.0f);
    role->ResetBodyGap();
}

}  // namespace

// Has to run before the reports and updates: they use these handles instead of looking the
// elements up again, and only speedReadout is tested for null.
void MatchHud::InitView() {
    GamePage::InitView();
    board = Element<RankBoard>("gm_board");
    leaderMarker = Element<LeaderMarker>("gm_NoOne");
    speedReadout = Element("gm_Speed");
}

void MatchHud::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    BindSteering();
    Hide("gm_CountDownShow");
    SendEventToSceneManager(UIEventEnum::GameStart);
    Hide("gm_settingsBtn");
    // The settings button, hidden just above, comes back when this timer runs out after three
    // seconds.
    TimeManager::Instance().One(StartCountdownMs, {this, &MatchHud::EndStartCountdown});
    ShowOffers();
    AdHook("GamingUIOpen");
    AdHookAtClose("GamingUIClose");
}

void MatchHud::BindSteering() {
    auto& stick = Element<JoystickButton>("gm_Joystick");
    stick.onDown.Subscribe(this, &MatchHud::gm_RotateTouchDownEvent);
    stick.onAxis.Subscribe(this, &MatchHud::gm_RotateTouchMoveEvent);
    stick.onUp.Subscribe(this, &MatchHud::gm_RotateTouchUpEvent);

    auto& keys = Element<KeyBoardComponent>("gm_KeyBoard");
    keys.onDown.Subscribe(this, &MatchHud::gm_KeyBoardDownEvent);
    keys.onUp.Subscribe(this, &MatchHud::gm_KeyBoardUpEvent);
}

void MatchHud::EndStartCountdown() {
    // The match may end within the three seconds. GameResultCtrEvent has then hidden the button,
    // and isOver keeps it from coming back.
    Show("gm_settingsBtn", !isOver);
    Hide("gm_StartCountdown");
}

void MatchHud::gm_magnetProp2BtnClickEvent() { UseOrEarn(MagnetItem); }

void MatchHud::gm_speedProp2BtnClickEvent() { UseOrEarn(SpeedItem); }

// With nothing in stock, a press offers a video that adds one item, and using it takes another
// press. With one in stock, the press lowers it to 0, sends the item's event and redraws the
// counts.
void MatchHud::UseOrEarn(const StockedItem& item) {
    if (playerInfoMode.GetItem(item.stock) <= 0) {
        // The grant copies the stock key and makes its own PlayerInfoMode, so it does not need
        // this page. Only the show action touches the page.
        return VideoConfirmShow(item.adType, {.grant = [stock = item.stock] { PlayerInfoMode().AddItem(stock, 1); },
                                              .show = [this] { UpdateUI(); }});
    }
    playerInfoMode.AddItem(item.stock, -1);
    SendEventToSceneManager(item.event);
    UpdateUI();
}

void MatchHud::UpdateUI() const {
    for (const StockedItem& item : {SpeedItem, MagnetItem}) {
        const ElementsOf button(Element(item.button));
        const int count = playerInfoMode.GetItem(item.stock);
        button.SetText("prop_count", count);
        button.Show("ad_icon", count <= 0 && AreVideoMarksShown());
    }
}

void MatchHud::VideoConfirmShow(std::string_view adType, VideoActions actions) const {
    video.Offer({.adType = std::string(adType), .holdsTime = true, .asksFirst = true}, std::move(actions));
}

// Looked up afresh at each call, so the answer follows the scene: null without an active match
// manager, and null while that manager has no player.
SnakeRole* MatchHud::PlayerRole() {
    const auto* manager = SceneBase::Active<GamingBaseManager>();
    return manager && manager->Player ? manager->Player->Get<SnakeRole>() : nullptr;
}

void MatchHud::gm_AddSpeedBtnClickEvent() { ChangeSpeed(PlayerRole(), DebugSpeedStep); }

void MatchHud::gm_SubSpeedBtnClickEvent() { ChangeSpeed(PlayerRole(), -DebugSpeedStep); }

void MatchHud::OnUpdate() {
    // Leaves early unless the readout is visible, which spares five formatted texts at every
    // update while it is hidden.
    if (!speedReadout || !speedReadout->IsActive()) return;
    if (const SnakeRole* role = PlayerRole()) ShowSpeeds(*role);
}

void MatchHud::ShowSpeeds(const SnakeRole& role) const {
    SetText("gm_Speed", fmt::format("{}", role.Speed()));
    // The 1 is added after the product, so an AddScaleNum of 0 reads as 1.
    SetText("gm_Speed1", fmt::format("AddScaleNum:  {}", role.AddScaleNum * ConfigCtr::LevelUpScaleParam + 1));
    SetText("gm_Speed2", fmt::format("SpeedUp:  {}", role.SpeedUp));
    SetText("gm_Speed3", fmt::format("OutPropSpeedUp:  {}", role.OutPropSpeedUp));
    SetText("gm_Speed4", fmt::format("LevelSpeedUp: {}", role.LevelSpeedUp));
}

}  // namespace ravlo
