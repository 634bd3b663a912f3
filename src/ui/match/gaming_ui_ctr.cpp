/*
 * Updates the match display, offers boosts for videos and chooses where a finished match leads.
 * StageHud sends a player who was eaten down the usual route and everyone else to a showdown,
 * whose manager the derived page picks. The city page keeps the usual route and saves the best
 * rank.
 */
#include "ui/match/gaming_ui_ctr.h"

#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/util/tool.h"
#include "modes/gaming_base_manager.h"
#include "modes/showdown/showdown.h"
#include "services/sdk_manager.h"
#include "snake/rules/player_snake_role_ctr.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float KillPulse = 1.2f;
constexpr float KillPulseSeconds = 0.2f;

// Gives 1 when no row belongs to the player.
int PlayerLevel(const std::vector<GameRoleInfo>& rows) {
    int level = 1;
    for (const GameRoleInfo& row : rows) {
        if (row.IsPlayer) level = row.Level;
    }
    return level;
}

}  // namespace

void TimedHud::GameTimeUpdateCtrEvent(int time) { SetText("gm_time", Tool::SecondToStringMinute(time)); }

void TimedHud::GameAddGameTimeCtrEvent(GameMode gameMode, int addCount) {
    OpenUI(UINameEnum::GameTimeAddUI, {gameMode, addCount});
}

void StageHud::OnOpend(const ParamList& param) {
    TimedHud::OnOpend(param);
    if (const auto* manager = SceneBase::Active<GamingBaseManager>()) gamingData = manager->gamingData;
}

void StageHud::GameKillUpdateCtrEvent(int count) {
    SetText("gm_kill", "x" + std::to_string(count));
    Object& counter = Element("gm_kill");
    Sequence(this)
        .Append(Tween::Scale(counter, Vec3(KillPulse), KillPulseSeconds))
        .Append(Tween::Scale(counter, Vec3(1), KillPulseSeconds));
}

void StageHud::Route(GameResultReason reason, const ResultRows& rows) {
    if (reason == GameResultReason::BeEat) return TimedHud::Route(reason, rows);
    // The list is read by position, so its order must match what the showdown expects. It carries
    // the match's data along because LeaveFor replaces the scene.
    LeaveForShowdown({gamingData, PlayerLevel(rows), gamingData.PlayerName, ShopInfoMode().CurrentSkin(),
                      gamingData.BossLevel, gamingData.BossIndex, rows, reason});
}

void GamingUICtr::ShowOffers() {
    const SnakeRole* role = PlayerRole();
    const bool offers = role && SDKManager::Instance().GamingProp == "1";
    // `offers` must stay on the left: it is false when there is no player role, which keeps the
    // pointer from being followed.
    Show("gm_magnetPropBtn", offers && !role->Self().Require<PlayerSnakeRoleCtr>().OutPropMagnet);
    Show("gm_speedPropBtn", offers && role->OutPropSpeedUp <= 1);
    ShowVideoMarks();
    StageHud::ShowOffers();
}

void GamingUICtr::OfferBoost(std::string_view button, std::string_view adType, std::string_view event) {
    // The grant goes through GameUICtr because this page may have closed by then; only hiding the
    // button needs the page. The views are kept until the video ends, so pass constants, not
    // temporary strings.
    VideoConfirmShow(adType, {.grant = [event] { GameUICtr::Instance().SendEventToSceneManager(event); },
                              .show = [this, button] { Hide(button); }});
}

void GamingUICtr::LeaveForShowdown(const ParamList& param) const { LeaveFor<BossManager>(SceneName::Boss, param); }

void GamingBimbalUICtr::LeaveForShowdown(const ParamList& param) const {
    // Same scene as the classic showdown, run by another manager.
    LeaveFor<BimbalBossManager>(SceneName::Boss, param);
}

void GamingCityUICtr::Route(GameResultReason reason, const ResultRows& rows) {
    TimedHud::Route(reason, rows);
    const int best = playerInfoMode.GetItem(PlayerInfoMode::CityMaxRank);
    // A lower rank is better and 0 means none saved yet: 2 replaces 3, while 5 leaves it alone.
    if (best == 0 || _minRank < best) playerInfoMode.SetItem(PlayerInfoMode::CityMaxRank, _minRank);
}

}  // namespace ravlo
