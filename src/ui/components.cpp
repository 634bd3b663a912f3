/*
 * Registers the user interface's component types with the engine, each under a text name equal to
 * its class name. The names are plain strings, so renaming a class in code leaves its key as it
 * was. Shared bases such as GamePage, TimedHud and StageHud have no row; their behaviour comes in
 * through the pages derived from them.
 */
#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/match/boss_ui_ctr.h"
#include "ui/match/cdk_gift_ui_ctr.h"
#include "ui/match/change_scene_ui_ctr.h"
#include "ui/match/coin_gift_ui_ctr.h"
#include "ui/match/game_over_ui_ctr.h"
#include "ui/match/game_time_add_ui_ctr.h"
#include "ui/match/gaming_bacon_ui_ctr.h"
#include "ui/match/gaming_ui_ctr.h"
#include "ui/match/list_result_pages.h"
#include "ui/match/lobby_pages.h"
#include "ui/match/matching_ui_ctr.h"
#include "ui/match/multiplier_gauge.h"
#include "ui/match/multiplier_pages.h"
#include "ui/match/no_video_ui_ctr.h"
#include "ui/match/result2_ui_ctr.h"
#include "ui/match/reward_pages.h"
#include "ui/match/settings_ui_ctr.h"
#include "ui/match/stop_ui_ctr.h"
#include "ui/menu/gift_ui_ctr.h"
#include "ui/menu/main_ui_ctr.h"
#include "ui/menu/mileage_ui_ctr.h"
#include "ui/menu/mode_ui_ctr.h"
#include "ui/menu/navigate_to_scene_ui_ctr.h"
#include "ui/menu/new_guild_ui_ctr.h"
#include "ui/menu/rank2_ui_ctr.h"
#include "ui/menu/rank_dialogs.h"
#include "ui/menu/rank_ui_ctr.h"
#include "ui/menu/skin_offers.h"
#include "ui/menu/skin_ui_ctr.h"
#include "ui/menu/welfare_center_ui_ctr.h"

namespace ravlo {

// Has to run before anything looks up one of these names. A new page needs its header included
// above, since the template takes the complete type, and a row of its own here. The rows are in
// alphabetical order, which makes a missing or doubled name easy to spot.
void RegisterUiComponents() {
    using engine::RegisterComponent;

    RegisterComponent<BossUICtr>("BossUICtr");
    RegisterComponent<BountyResultUICtr>("BountyResultUICtr");
    RegisterComponent<BountyRewardUICtr>("BountyRewardUICtr");
    RegisterComponent<BountyUICtr>("BountyUICtr");
    RegisterComponent<CdkGiftUICtr>("CdkGiftUICtr");
    // Derives from UIPage directly, so unlike the GamePage types it has no video, purse or
    // advertising helpers. It is registered in the same way.
    RegisterComponent<ChangeSceneUICtr>("ChangeSceneUICtr");
    RegisterComponent<CityResultUICtr>("CityResultUICtr");
    RegisterComponent<CityRewardUICtr>("CityRewardUICtr");
    RegisterComponent<CityUICtr>("CityUICtr");
    RegisterComponent<CoinGiftUICtr>("CoinGiftUICtr");
    RegisterComponent<EndlessResultUICtr>("EndlessResultUICtr");
    RegisterComponent<EndlessRewardUICtr>("EndlessRewardUICtr");
    RegisterComponent<EndlessUICtr>("EndlessUICtr");
    RegisterComponent<GameOverUICtr>("GameOverUICtr");
    RegisterComponent<GameTimeAddUICtr>("GameTimeAddUICtr");
    RegisterComponent<GamingBaconUICtr>("GamingBaconUICtr");
    // The match pages need separate keys because the type decides what follows a match.
    // GamingBimbalUICtr and GamingUICtr load the same showdown scene with different managers, and
    // GamingCityUICtr saves the best rank.
    RegisterComponent<GamingBimbalUICtr>("GamingBimbalUICtr");
    RegisterComponent<GamingBountyUICtr>("GamingBountyUICtr");
    RegisterComponent<GamingCityUICtr>("GamingCityUICtr");
    RegisterComponent<GamingEndlessUICtr>("GamingEndlessUICtr");
    RegisterComponent<GamingUICtr>("GamingUICtr");
    RegisterComponent<GetSkinUICtr>("GetSkinUICtr");
    RegisterComponent<GiftUICtr>("GiftUICtr");
    RegisterComponent<LeaderMarker>("LeaderMarker");
    RegisterComponent<MainUICtr>("MainUICtr");
    RegisterComponent<Matching2UICtr>("Matching2UICtr");
    RegisterComponent<MatchingUICtr>("MatchingUICtr");
    RegisterComponent<MileageUICtr>("MileageUICtr");
    RegisterComponent<ModeUICtr>("ModeUICtr");
    RegisterComponent<MultiplierGauge>("MultiplierGauge");
    RegisterComponent<NavigateToSceneUICtr>("NavigateToSceneUICtr");
    // The key repeats the spelling of the type. Whatever refers to this page by text must use
    // exactly these letters.
    RegisterComponent<NewGitfUICtr>("NewGitfUICtr");
    RegisterComponent<NewGuildUICtr>("NewGuildUICtr");
    RegisterComponent<NewSkinUICtr>("NewSkinUICtr");
    RegisterComponent<NoVideoUICtr>("NoVideoUICtr");
    RegisterComponent<Rank2UICtr>("Rank2UICtr");
    RegisterComponent<RankBoard>("RankBoard");
    RegisterComponent<RankConfirmUICtr>("RankConfirmUICtr");
    RegisterComponent<RankRuleUICtr>("RankRuleUICtr");
    RegisterComponent<RankUICtr>("RankUICtr");
    RegisterComponent<Result2UICtr>("Result2UICtr");
    RegisterComponent<ResultUICtr>("ResultUICtr");
    RegisterComponent<RewardUICtr>("RewardUICtr");
    RegisterComponent<SettingsUICtr>("SettingsUICtr");
    RegisterComponent<SkinUICtr>("SkinUICtr");
    RegisterComponent<StopUICtr>("StopUICtr");
    RegisterComponent<WelfareCenterUICtr>("WelfareCenterUICtr");
}

}  // namespace ravlo
