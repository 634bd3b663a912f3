// What stops a match, for a while or for good: pauses, deaths, revivals and the end.
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "modes/match/match.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int ShortestAbsenceSeconds = 10;
constexpr int LongestAbsenceSeconds = 19;

}  // namespace

// Pauses a running match and notes why. In any other state it changes nothing and returns false,
// so callers can drop an event that comes too late. Resume has to be given the same reason, which
// keeps one kind of pause from being lifted by the handler of another.
bool Match::Hold(Held reason) {
    if (State() != GameState::Start) return false;
    held = reason;
    GameStop();
    standings.ChangeAllRoleState(SnakeStateEnum::Idle);
    standings.UpdateRoleInfoData();
    return true;
}

bool Match::Resume(Held reason) {
    if (!IsHeld(reason)) return false;
    held = Held::No;
    GameStart();
    standings.ChangeAllRoleState(SnakeStateEnum::Move);
    return true;
}

void Match::PlayerDeathEvent(Object& player) {
    // Comes before Leave, because Hold saves the kills and levels of the snakes in the list, and
    // the player's should be among them.
    if (!Hold(Held::ForDeath)) return;
    standings.Leave(player);
    // The count goes out as it was before this death: 0 for the first, 1 for the second.
    SendEventToUI(CtrEventEnum::GamePlayerDeath, {Rules.reportedMode, GamePlayerDeathCount++});
}

void Match::GamePlayerReviveUIEvent() {
    if (Revive()) Hasten(Player->Require<SnakeRole>());
}

// The player rejoins the standings before Resume, since the change to Move reaches just the snakes
// in the list. Protection is already on when movement starts again.
bool Match::Revive() {
    if (!IsHeld(Held::ForDeath)) return false;
    Player->SetActive(true);
    Protect(PlayerCtr());
    standings.Join(*Player);
    return Resume(Held::ForDeath);
}

void Match::GameNoReviveUIEvent() {
    if (!IsHeld(Held::ForDeath)) return;
    // Back in the list, so that the final ranking includes the player who died.
    standings.Join(*Player);
    End(GameResultReason::BeEat);
}

void Match::AIDeathEvent(Object& snake, const std::string& name, int /*level*/) {
    // ReviveAI rebuilds the snake from its saved line, so the level has to be written down before
    // the snake leaves.
    standings.UpdateRoleInfoData();
    standings.Leave(snake);
    const int seconds = Random::Range(ShortestAbsenceSeconds, LongestAbsenceSeconds + 1);
    // The place is chosen when the wait is over, from where the player is then. The name is
    // captured by value because the wait outlasts this call.
    Tween::After(this, static_cast<float>(seconds), [this, name] { snakeMaker.ReviveAI(name, RespawnPoint()); });
}

// Levels are saved and the list is sorted before the events go out, so the ranking and the result
// page receive the final order.
void Match::End(GameResultReason reason) {
    held = Held::No;
    GameResult();
    standings.ChangeAllRoleState(SnakeStateEnum::Idle);
    standings.UpdateRoleInfoData();
    standings.SortByLevel();
    SendEventToUI(CtrEventEnum::GameRankUpdate, {standings.RoleList, Player});
    GameResultEvent();
    SendEventToUI(CtrEventEnum::GameResult, {reason, standings.RoleList});
}

void Match::GameResultEvent() const {
    SDKManager::Instance().Event("guanqia_settle", {{"gameplay_type", static_cast<int>(Rules.reportedMode)},
                                                    {"result", true},
                                                    {"pass_time", SecondsPlayed()},
                                                    {"level", PlayerCtr().Level},
                                                    {"guanqia_id", Rules.ladder.Reached()}});
}

}  // namespace ravlo
