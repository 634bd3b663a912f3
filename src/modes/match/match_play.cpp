// A running match: the start, every second, every frame, and the player's controls.
#include "framework/events/time_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/util/captions.h"
#include "modes/expert_switches.h"
#include "modes/match/match.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int StartDelayMs = 2000;
constexpr int SecondMs = 1000;

}  // namespace

void Match::GameStartUIEvent() { TimeManager::Instance().One(StartDelayMs, {this, &Match::StartStep}); }

void Match::StartStep() {
    // Comes first because the spawner and OnSecond do nothing unless the state is Start.
    GameStart();
    if (ExpertSwitches::ShowsTitle()) GameUICtr::Instance().OpenUI(UINameEnum::NoVideoUI, {ModeTitle(Rules.mode)});
    spawner.Begin();
    boosts.Begin();
    // Sets off the rivals that have already joined. One whose body is completed later gets its
    // direction from SnakeMaker::Release.
    for (AISnakeRoleCtr* rival : standings.Rivals()) rival->RamdomDir();
    standings.ChangeAllRoleState(SnakeStateEnum::Move);
    TimeManager::Instance().Loop(SecondMs, {this, &Match::OnSecond});
    if (Rules.ticksAtStart) OnSecond();

    PlayerInfoMode{}.AddItem(PlayerInfoMode::GameCount, 1);
    ++SDKManager::Instance().GameCount;
}

void Match::OnSecond() {
    if (State() != GameState::Start) return;
    Tick();
    // Tick can end or hold the match; without this second check, grants and rankings would still
    // go out after that.
    if (State() != GameState::Start) return;

    standings.SortByLevel();
    catchUp.CheckPlayerLevel(CatchUpSecond());
    catchUp.CheckAdditionalPlayer();
    catchUp.AILookPlayer();
    // The grants run on the order the second began with; the board and the crown show the order they leave.
    standings.SortByLevel();
    standings.CrownLeader();
    OnSecondPlayed();
    SendEventToUI(CtrEventEnum::GameRankUpdate, {standings.RoleList, Player});
}

void Match::ShowTime(int seconds) {
    CurTime = seconds;
    SendEventToUI(CtrEventEnum::GameTimeUpdate, {CurTime});
}

void Match::OnUpdate() {
    // The list is empty until a snake has joined, and there is no camera until the player is made.
    // After the result the frame hook rests too, while a held match still gets its frames.
    if (standings.RoleList.empty() || !MainCamera || State() == GameState::Result) return;
    // The front of the list is the leader as of the last sort, so the mark follows its position
    // each frame, but a change of leader shows after the next sort.
    view.PointOut(*standings.RoleList.front());
    OnMatchFrame();
}

void Match::KeyDownUIEvent(Vec3 direction) {
    // Input can arrive while the player is still being made, and is dropped until then.
    if (Player) PlayerCtr().MoveRotaDown(direction);
}

void Match::KeyUpUIEvent(Vec3 /*direction*/) {
    if (Player) PlayerCtr().MoveRotaUp();
}

void Match::GamingAddSpeedUIEvent() {
    if (Player) PlayerCtr().SpeedUpGamingEff();
}

void Match::GamingMagnetUIEvent() {
    if (Player) PlayerCtr().MangetGamingEff();
}

}  // namespace ravlo
