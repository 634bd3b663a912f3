// The scripted duel after a match's time has run out: the two dragons glide to the centre, and the one of the higher
// level, on a tie the player's, eats the other from head to tail. A win moves the player on to the next stage.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "modes/ladder.h"
#include "modes/showdown/duelist.h"

namespace ravlo {

class Showdown : public PooledScene {
public:
    // How far beyond the loser's tail the winner runs.
    static constexpr float EatDistance = 50;

    // {GamingData, the player's level, name and skin, the boss's level and skin, the result rows, GameResultReason}
    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;
    void OnUpdate() override;

    // The banner has been shown.
    void BossFightUIEvent() { CountReady(); }
    RAVLO_HANDLERS(PooledScene, BossFightUIEvent);

    // Starts the approach without waiting for anything.
    void LoadComponent() { MoveCenter(); }
    void LoadedTitle();
    bool PlayerWins() const { return PlayerSnake.level >= BossSnake.level; }

    // Of the match that led here.
    GamingData gamingData;
    std::string PlayerNickName = "Player";
    Duelist PlayerSnake;
    Duelist BossSnake;
    engine::Handle<engine::Object> WinRole;

protected:
    Showdown(GameMode mode, const Ladder& ladder) : mode(mode), ladder(ladder) {}

private:
    engine::Task<> InitPlane();
    engine::Task<> InitPlayer();
    engine::Task<> InitBoss();
    void InitMainCamera();
    engine::Task<> EndIfItFails(engine::Task<> load);

    void CountReady();
    void MoveCenter();
    void MoveComplete();
    void EatPiecesInReach();
    void GameOver();

    Duelist& Loser() { return PlayerWins() ? BossSnake : PlayerSnake; }

    const GameMode mode;
    const Ladder& ladder;
    engine::Handle<engine::Object> MainCamera;
    // Handed on to the result page.
    std::vector<GameRoleInfo> RoleInfoList;
    GameResultReason Reason = GameResultReason::TimeOut;
    // Of the two dragons and the banner, how many are ready.
    int Count = 0;
    bool isOver = false;
};

class BossManager final : public Showdown {
public:
    BossManager() : Showdown(GameMode::Classic, ClassicLadder) {}
};

class BimbalBossManager final : public Showdown {
public:
    BimbalBossManager() : Showdown(GameMode::Bimbal, BimbalLadder) {}
};

}  // namespace ravlo
