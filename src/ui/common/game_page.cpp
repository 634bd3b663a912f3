#include "ui/common/game_page.h"

#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "framework/util/tool.h"
#include "modes/menu/main_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {

void GamePage::RefreshMainPage(std::string_view event) {
    auto& pages = GameUICtr::Instance();
    if (pages.FindPage(UINameEnum::Main)) pages.SendEventToUI(UINameEnum::Main, event);
}

void GamePage::AnnounceLeaving() { GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::ChangeOpen); }

void GamePage::BackToMenu() {
    SDKManager::Instance().HasGameed = true;
    LeaveFor<MainManager>(SceneName::Main);
}

engine::Tween GamePage::Unfold(engine::Object& element, float seconds) {
    element.SetLocalScale({1, 0, 1});
    return engine::Tween::Scale(element, engine::Vec3(1), seconds);
}

engine::Task<> GamePage::OpenLeaderboard(ParamList param) {
    const bool hasConsented = co_await SDKManager::Instance().CheckUserInfo();
    OpenUI(hasConsented ? UINameEnum::Rank2 : UINameEnum::RankConfirmUI, param);
}

bool GamePage::AreVideoMarksShown() { return SDKManager::Instance().VideoIconStatus == "0"; }

void GamePage::ShowVideoMarks() const {
    Self().ForTree([](engine::Object& element) {
        if (element.Name() == "ad_icon") element.SetActive(AreVideoMarksShown());
    });
}

void GamePage::ShowPurse(const std::string& coins, const std::string& gems) const {
    const PlayerInfoMode player;
    SetText(coins + "/amountTxt", Tool::GetNumberAbbreviation(player.GetItem(PlayerInfoMode::Coin), 1));
    SetText(gems + "/amountTxt", Tool::GetNumberAbbreviation(player.GetItem(PlayerInfoMode::Gem), 1));
}

void GamePage::AdHook(std::string_view key) { SDKManager::Instance().GetAdById(key); }

}  // namespace ravlo
