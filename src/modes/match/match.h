// One match, from the scene's opening to the result. Every mode is this class, a set of rules and a few overrides.
//
//     opening -> matching page -> HUD sends GameStart -> running <-> held (pause, death, extra-time offer) -> result
#pragma once

#include "modes/match/arena_floor.h"
#include "modes/match/boosts.h"
#include "modes/match/catch_up.h"
#include "modes/match/match_view.h"
#include "modes/match/snake_maker.h"
#include "modes/match/spawner.h"

namespace ravlo {

class Match : public GamingBaseManager {
public:
    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;
    void OnUpdate() override;

    void PlayerDeathEvent(engine::Object& player) override;
    void AIDeathEvent(engine::Object& snake, const std::string& name, int level) override;

    virtual void GameStartUIEvent();
    void GameStopUIEvent() { Hold(Held::ForPause); }
    void GameRecoveryUIEvent() { Resume(Held::ForPause); }
    void GamePlayerReviveUIEvent();
    void GamePlayerNormalReviveUIEvent() { Revive(); }
    void GameNoReviveUIEvent();
    void ChangeOpenUIEvent() { ChangeSceneUI->SetActive(true); }

    void TouchDownUIEvent(engine::Vec2 /*point*/) {}
    void TouchMoveUIEvent(engine::Vec2 axis) { KeyDownUIEvent({axis.x, 0, axis.y}); }
    void TouchUpUIEvent(engine::Vec2 /*point*/) { KeyUpUIEvent({}); }
    void KeyDownUIEvent(engine::Vec3 direction);
    void KeyUpUIEvent(engine::Vec3 direction);

    void GamingAddSpeedUIEvent();
    void GamingMagnetUIEvent();
    void AddInitLevelUIEvent(int levels) { boosts.AddLevels(levels); }
    void AddSpeedUIEvent() { boosts.AddSpeed(); }
    void AddMagnetUIEvent() { boosts.AddMagnet(); }
    engine::Task<> ChangePlayerSkinUIEvent();

    RAVLO_HANDLERS(GamingBaseManager, GameStartUIEvent, GameStopUIEvent, GameRecoveryUIEvent, GamePlayerReviveUIEvent,
                   GamePlayerNormalReviveUIEvent, GameNoReviveUIEvent, ChangeOpenUIEvent, TouchDownUIEvent,
                   TouchMoveUIEvent, TouchUpUIEvent, KeyDownUIEvent, KeyUpUIEvent, GamingAddSpeedUIEvent,
                   GamingMagnetUIEvent, AddInitLevelUIEvent, AddSpeedUIEvent, AddMagnetUIEvent,
                   ChangePlayerSkinUIEvent);

    // These are answered only by the modes that publish them.
    void UpInitLevelUIEvent() { boosts.UpInitLevel(); }
    void UpSpeedLevelUIEvent() { boosts.UpSpeedLevel(); }
    void UpMagnetLevelUIEvent() { boosts.UpMagnetLevel(); }
    void ChangePlaneUIEvent() { floor.InitPlane(); }

    const MatchRules Rules;
    Standings standings;
    // What the clock shows, in seconds.
    int CurTime = 0;
    int GamePlayerDeathCount = 0;

protected:
    // Why the match stands still. Only the answer to that reason lets it go on.
    enum class Held { No, ForPause, ForDeath, ForTimeOffer };

    explicit Match(const MatchRules& rules) : Rules(rules) {}

    // --- The clock. Unless a mode says otherwise, it counts up without end. ---
    virtual void Tick() { ShowTime(CurTime + 1); }
    virtual int SecondsPlayed() const { return CurTime; }
    virtual int CatchUpSecond() const { return SecondsPlayed(); }
    // The match length given in the match data.
    virtual int ListedTime() const { return ConfigCtr::GameTime; }

    // --- The ground. Unless a mode says otherwise, it is the open arena. ---
    // The player enters when this is done.
    virtual engine::Task<> InitGround();
    virtual engine::Vec3 PlayerStart() { return engine::Vec3(0); }
    virtual std::vector<engine::Vec3> RivalStarts();
    virtual engine::Vec3 RespawnPoint();

    // --- Moments at which a mode may add something ---
    virtual void OnArenaReady() {}
    virtual void OnGiftApplied() {}
    // The view has been set for the player's level, at first or after a step.
    virtual void OnZoomChanged() { spawner.RescaleFood(); }
    // After the ranking and the catch-up of a second that left the match running.
    virtual void OnSecondPlayed() {}
    // Every frame from the moment the arena stands until the result.
    virtual void OnMatchFrame() {}

    void InitBigGift();
    void ShowTime(int seconds);
    // Each answers whether it did.
    bool Hold(Held reason);
    bool Resume(Held reason);
    bool IsHeld(Held reason) const { return held == reason; }
    void End(GameResultReason reason);

    SnakeRoleCtr& PlayerCtr() const { return Player->Require<SnakeRoleCtr>(); }

private:
    engine::Task<> InitArena();
    void FollowPlayer();
    void PlayerLevelUp(int level, float scale);
    void LoadedTitle();

    void StartStep();
    void OnSecond();
    bool Revive();
    void GameResultEvent() const;

    ArenaFloor floor{*this, Rules};
    SnakeMaker snakeMaker{*this, Rules, standings};
    MatchView view{*this, Rules};
    Spawner spawner{*this, Rules};
    CatchUp catchUp{*this, Rules, standings};
    Boosts boosts{*this, Rules};

    engine::Handle<engine::Object> ChangeSceneUI;
    Held held = Held::No;
};

}  // namespace ravlo
