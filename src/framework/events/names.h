// The names by which scene managers and pages address each other. A comment gives the event's arguments.
#pragma once

#include <string_view>

namespace ravlo {

// From the scene manager to every open page, handled by <name>CtrEvent.
struct CtrEventEnum {
    static constexpr std::string_view GameTimeUpdate = "GameTimeUpdate";    // int seconds
    static constexpr std::string_view BossLevelUpdate = "BossLevelUpdate";  // int level
    static constexpr std::string_view GameRankUpdate = "GameRankUpdate";    // the snakes in ranking order, the player
    static constexpr std::string_view GameResult = "GameResult";  // GameResultReason, the snakes in ranking order
    static constexpr std::string_view UpdateNoOneTip = "UpdateNoOneTip";  // the leader's screen point, the camera
    static constexpr std::string_view SkinContextComplete = "SkinContextComplete";
    static constexpr std::string_view BossFight =
        "BossFight";  // travels the other way: from the boss banner to the showdown
    static constexpr std::string_view GameAddGameTime = "GameAddGameTime";  // GameMode, int earlier offers
    static constexpr std::string_view UpdateCountDown = "UpdateCountDown";  // int seconds
    static constexpr std::string_view ShowCountDown = "ShowCountDown";      // int seconds
    static constexpr std::string_view HideCountDown = "HideCountDown";
    static constexpr std::string_view LoadSceneOver = "LoadSceneOver";
    static constexpr std::string_view GamePlayerDeath = "GamePlayerDeath";  // GameMode, int earlier deaths
    static constexpr std::string_view GameKillUpdate = "GameKillUpdate";    // int kills
};

// From a page to the scene manager or to another page, handled by <name>UIEvent.
struct UIEventEnum {
    static constexpr std::string_view TouchDown = "TouchDown";  // Vec2 point; nothing in the bacon scene
    static constexpr std::string_view TouchMove = "TouchMove";  // Vec2 axis
    static constexpr std::string_view TouchUp = "TouchUp";      // Vec2 point; nothing in the bacon scene
    static constexpr std::string_view KeyUp = "KeyUp";          // Vec3 direction
    static constexpr std::string_view KeyDown = "KeyDown";      // Vec3 direction
    static constexpr std::string_view GameStart = "GameStart";
    static constexpr std::string_view GamePlayerRevive = "GamePlayerRevive";
    static constexpr std::string_view GamePlayerNormalRevive = "GamePlayerNormalRevive";
    static constexpr std::string_view GameNoRevive = "GameNoRevive";
    static constexpr std::string_view UpdateUI = "UpdateUI";          // to the main menu page
    static constexpr std::string_view AddInitLevel = "AddInitLevel";  // int levels
    static constexpr std::string_view AddSpeed = "AddSpeed";
    static constexpr std::string_view AddMagnet = "AddMagnet";
    static constexpr std::string_view AddGameTime = "AddGameTime";  // int seconds
    static constexpr std::string_view UpInitLevel = "UpInitLevel";
    static constexpr std::string_view UpSpeedLevel = "UpSpeedLevel";
    static constexpr std::string_view UpMagnetLevel = "UpMagnetLevel";
    static constexpr std::string_view ChangePlayerSkin = "ChangePlayerSkin";
    static constexpr std::string_view InitSkinContext = "InitSkinContext";  // the picture that shows the skin
    static constexpr std::string_view HideSkinContext = "HideSkinContext";
    static constexpr std::string_view UpdateSkinMode = "UpdateSkinMode";
    static constexpr std::string_view ChangeOpen = "ChangeOpen";
    static constexpr std::string_view GameAddGameTime = "GameAddGameTime";  // int seconds
    static constexpr std::string_view GameCancelAddGameTime = "GameCancelAddGameTime";
    static constexpr std::string_view InitBigGift = "InitBigGift";
    static constexpr std::string_view UpdateMileage = "UpdateMileage";  // to the main menu page
    static constexpr std::string_view GameStop = "GameStop";
    static constexpr std::string_view GameRecovery = "GameRecovery";
    static constexpr std::string_view GamingAddSpeed = "GamingAddSpeed";
    static constexpr std::string_view GamingMagnet = "GamingMagnet";
    static constexpr std::string_view GamingBacon = "GamingBacon";
    static constexpr std::string_view ChangePlane = "ChangePlane";
};

// Broadcast on the event bus.
struct Event_Type {
    static constexpr std::string_view CreateBacon = "CreateBacon";
};

// For events that belong to none of the paths above; there are none so far.
struct EventNameEnum {};

// A page's name is also that of its object and of its template.
struct UINameEnum {
    static constexpr std::string_view ChangeScene = "Box_ChangeSceneUI";
    static constexpr std::string_view Main = "Box_MainUI";
    static constexpr std::string_view Gaming = "Box_GamingUI";
    static constexpr std::string_view Settings = "Box_SettingsUI";
    static constexpr std::string_view Reward = "Box_RewardUI";
    static constexpr std::string_view GameOver = "Box_GameOverUI";
    static constexpr std::string_view Skin = "Box_SkinUI";
    static constexpr std::string_view Result = "Box_ResultUI";
    static constexpr std::string_view Rank = "Box_RankUI";
    static constexpr std::string_view Rank2 = "Box_Rank2UI";
    static constexpr std::string_view NewSkin = "Box_NewSkinUI";
    static constexpr std::string_view MileageUI = "Box_MileageUI";
    static constexpr std::string_view RankRuleUI = "Box_RankRuleUI";
    static constexpr std::string_view BossUI = "Box_BossUI";
    static constexpr std::string_view RankConfirmUI = "Box_RankConfirmUI";
    static constexpr std::string_view NewGuildUI = "Box_NewGuildUI";
    static constexpr std::string_view WelfareCenterUI = "Box_WelfareCenterUI";
    static constexpr std::string_view GiftUI = "Box_GiftUI";
    static constexpr std::string_view CoinGiftUI = "Box_CoinGiftUI";
    static constexpr std::string_view GameTimeAddUI = "Box_GameTimeAddUI";
    static constexpr std::string_view EndlessUI = "Box_EndlessUI";
    static constexpr std::string_view EndlessResultUI = "Box_EndlessResultUI";
    static constexpr std::string_view EndlessRewardUI = "Box_EndlessRewardUI";
    static constexpr std::string_view GamingEndlessUI = "Box_GamingEndlessUI";
    static constexpr std::string_view BountyUI = "Box_BountyUI";
    static constexpr std::string_view GamingBountyUI = "Box_GamingBountyUI";
    static constexpr std::string_view BountyRewardUI = "Box_BountyRewardUI";
    static constexpr std::string_view BountyResultUI = "Box_BountyResultUI";
    static constexpr std::string_view CityUI = "Box_CityUI";
    static constexpr std::string_view GamingCityUI = "Box_GamingCityUI";
    static constexpr std::string_view CityRewardUI = "Box_CityRewardUI";
    static constexpr std::string_view CityResultUI = "Box_CityResultUI";
    static constexpr std::string_view ModeUI = "Box_ModeUI";
    static constexpr std::string_view MatchingUI = "Box_MatchingUI";
    static constexpr std::string_view Matching2UI = "Box_Matching2UI";
    static constexpr std::string_view Result2UI = "Box_Result2UI";
    static constexpr std::string_view StopUI = "Box_StopUI";
    static constexpr std::string_view NewGitfUI = "Box_NewGitfUI";
    static constexpr std::string_view GetSkinUI = "Box_GetSkinUI";
    static constexpr std::string_view NavigateToSceneUI = "Box_NavigateToSceneUI";
    static constexpr std::string_view GamingBaconUI = "Box_GamingBaconUI";
    static constexpr std::string_view GamingBimbalUI = "Box_GamingBimbalUI";
    static constexpr std::string_view NoVideoUI = "Box_NoVideoUI";
    static constexpr std::string_view CdkGiftUI = "Box_CdkGiftUI";
    static constexpr std::string_view TipBox = "TipBox";
};

struct SceneName {
    static constexpr std::string_view Main = "Scenes/MainScene";
    static constexpr std::string_view Game = "Scenes/GameScene";
    static constexpr std::string_view Endless = "Scenes/EndlessScene";
    static constexpr std::string_view Bounty = "Scenes/BountyScene";
    static constexpr std::string_view City = "Scenes/CityScene";
    static constexpr std::string_view Bimbal = "Scenes/BimbalScene";
    static constexpr std::string_view Boss = "Scenes/BossScene";
    static constexpr std::string_view GameBacon = "Scenes/GameBaconScene";
};

}  // namespace ravlo
