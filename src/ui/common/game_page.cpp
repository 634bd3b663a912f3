/*
 * Gives pages their shared steps: leaving for the menu, closing with a message, opening
 * animations, video marks, currency counters and ad hooks. Navigation and events go through the
 * GameUICtr instance, and consent, video marks and hooks through SDKManager. Page elements are
 * looked up by name, so those names must match the layout.
 */
#include "ui/common/game_page.h"

#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "framework/util/tool.h"
#include "framework/widgets/item_boom_effect.h"
#include "modes/menu/main_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {

void GamePage::RefreshMainPage(std::string_view event) {
    auto& pages = GameUICtr::Instance();
    // The main page may not be there, in which case the event is dropped.
    if (pages.FindPage(UINameEnum::Main)) pages.SendEventToUI(UINameEnum::Main, event);
}

void GamePage::AnnounceLeaving() { GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::ChangeOpen); }

void GamePage::BackToMenu() {
    SDKManager::Instance().HasGameed = true;
    LeaveFor<MainManager>(SceneName::Main);
}

void GamePage::CloseAndSend(std::string_view page, std::string_view event, const ParamList& param) {
    // The page is closed before the scene manager hears the event.
    GameUICtr::Instance().CloseUI(page);
    GameUICtr::Instance().SendEventToSceneManager(event, param);
}

void GamePage::OnClose(const ParamList& param) {
    UIPage::OnClose(param);
    // The hook is optional and comes after the base class has closed the page.
    if (!closeHook.empty()) AdHook(closeHook);
}

engine::Tween GamePage::Unfold(engine::Object& element, float seconds) {
    // Only the height starts at zero, so the element opens vertically at full width.
    element.SetLocalScale({1, 0, 1});
    return engine::Tween::Scale(element, engine::Vec3(1), seconds);
}

void GamePage::PopUp(std::string_view name, float startScale, float seconds) const {
    Element(name).SetLocalScale(engine::Vec3(startScale));
    engine::Tween::Scale(Element(name), engine::Vec3(1), seconds);
}

engine::Task<> GamePage::OpenLeaderboard(ParamList param) {
    const bool hasConsented = co_await SDKManager::Instance().CheckUserInfo();
    // Waits for the consent answer; without consent the confirmation page opens instead, with the
    // same parameters.
    OpenUI(hasConsented ? UINameEnum::Rank2 : UINameEnum::RankConfirmUI, param);
}

// The status is text, and only "0" shows the marks.
bool GamePage::AreVideoMarksShown() { return SDKManager::Instance().VideoIconStatus == "0"; }

void GamePage::ShowVideoMarks() const {
    Self().ForTree([](engine::Object& element) {
        // Goes by element name through the whole tree, so a mark needs the name "ad_icon" to
        // follow the setting.
        if (element.Name() == "ad_icon") element.SetActive(AreVideoMarksShown());
    });
}

void GamePage::ShowPurse(const Purse& purse) const {
    const auto show = [this](std::string_view counter, const IntKey& key) {
        ElementsOf(Element(counter)).SetText("amountTxt", Tool::GetNumberAbbreviation(PlayerInfoMode().GetItem(key)));
    };
    show(purse.coins, PlayerInfoMode::Coin);
    show(purse.gems, PlayerInfoMode::Gem);
}

void GamePage::FlyInto(const Purse& purse, const Burst& burst, Action arrived) const {
    const auto placeOf = [this](std::string_view name) { return Element(name).Position(); };
    // The places are read at the call, so the counters should already be laid out; `arrived` is
    // handed over to the effect.
    Self().Require<ItemBoomEffect>().Setup(placeOf(burst.from), burst.radius, burst.coins, placeOf(purse.coins),
                                           burst.gems, placeOf(purse.gems), std::move(arrived));
}

void GamePage::AdHook(std::string_view key) { SDKManager::Instance().GetAdById(key); }

}  // namespace ravlo
