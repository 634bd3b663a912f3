// A match without its pages: the test sends their requests itself, and a page of its own notes what the match tells.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/ui_page.h"
#include "modes/match/match.h"
#include "services/sdk_manager.h"
#include "support/frames.h"

namespace ravlo {

class EventLog final : public UIPage {
public:
    void GameTimeUpdateCtrEvent(int seconds) { Note("time", {seconds}); }
    void BossLevelUpdateCtrEvent(int level) { Note("boss", {level}); }
    void ShowCountDownCtrEvent(int seconds) { Note("show", {seconds}); }
    void UpdateCountDownCtrEvent(int seconds) { Note("count", {seconds}); }
    void HideCountDownCtrEvent() { Note("hide", {}); }
    void GameKillUpdateCtrEvent(int kills) { Note("kills", {kills}); }
    void GamePlayerDeathCtrEvent(GameMode mode, int earlier) { Note("death", {static_cast<int>(mode), earlier}); }
    void GameAddGameTimeCtrEvent(GameMode mode, int earlier) { Note("offer", {static_cast<int>(mode), earlier}); }
    void GameResultCtrEvent(GameResultReason reason, const Standings::Heads& snakes);
    void GameRankUpdateCtrEvent(const Standings::Heads& snakes, engine::Object& /*player*/) { board = snakes; }

    RAVLO_HANDLERS(UIPage, GameTimeUpdateCtrEvent, BossLevelUpdateCtrEvent, ShowCountDownCtrEvent,
                   UpdateCountDownCtrEvent, HideCountDownCtrEvent, GameKillUpdateCtrEvent, GamePlayerDeathCtrEvent,
                   GameAddGameTimeCtrEvent, GameResultCtrEvent, GameRankUpdateCtrEvent);

    // "time 3, count 3"
    std::string events;
    Standings::Heads ranking;
    // As the last "GameRankUpdate" had it.
    Standings::Heads board;

private:
    void Note(std::string_view event, std::initializer_list<int> values);
};

class MatchTest : public testing::Test {
protected:
    MatchTest();

    // Loads the scene and waits until every snake stands.
    void Open(std::string_view scene = SceneName::Game);
    // Runs to the frame in which the match starts.
    void Start();
    // Opens and starts a match in which nobody moves, so that only the clock and the test change anything.
    void StartStill(std::string_view scene = SceneName::Game);
    void Freeze() const { match->standings.ChangeAllRoleState(SnakeStateEnum::Idle); }

    static void Send(std::string_view request, const ParamList& param = {}) {
        GameUICtr::Instance().SendEventToSceneManager(request, param);
    }
    // The events since the last call.
    std::string Heard() const { return std::exchange(log->events, {}); }

    PlayerSnakeRoleCtr& Player() const { return match->Player->Require<PlayerSnakeRoleCtr>(); }
    std::vector<AISnakeRoleCtr*> Rivals() const { return match->standings.Rivals(); }
    static void SetLevel(SnakeRoleCtr& snake, int level) { snake.AddExp(level - snake.Exp); }
    void KillPlayer() const { Rivals().front()->snakeRole->AttackHead(*match->Player); }

    SDKManager& sdk = SDKManager::Instance();
    PlayerInfoMode saved;
    engine::Handle<Match> match;
    engine::Handle<EventLog> log;
    // The page that the opening asked for.
    std::string firstPage;
};

}  // namespace ravlo
