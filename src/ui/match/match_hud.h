// The page over the arena. It turns touches, keys and buttons into events for the match manager, shows what the manager
// reports, and leads on when the match is over. Each mode's HUD is in gaming_ui_ctr.h.
#pragma once

#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "framework/saves/player_info_mode.h"
#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "ui/common/game_page.h"
#include "ui/match/leader_marker.h"
#include "ui/match/rank_board.h"

namespace ravlo {

class SnakeRole;

// An item that is kept in stock from match to match.
struct StockedItem {
    std::string_view button;
    IntKey stock;
    std::string_view event;
    std::string_view adType;
};

class MatchHud : public GamePage {
public:
    void InitView() override;
    void OnOpend(const ParamList& param) override;
    void OnUpdate() override;

    // --- Controls ---

    void gm_RotateTouchDownEvent(engine::Vec2 down) { SendEventToSceneManager(UIEventEnum::TouchDown, {down}); }
    void gm_RotateTouchMoveEvent(engine::Vec2 move) { SendEventToSceneManager(UIEventEnum::TouchMove, {move}); }
    void gm_RotateTouchUpEvent(engine::Vec2 up) { SendEventToSceneManager(UIEventEnum::TouchUp, {up}); }
    void gm_KeyBoardDownEvent(engine::Vec3 forward) { SendEventToSceneManager(UIEventEnum::KeyDown, {forward}); }
    void gm_KeyBoardUpEvent(engine::Vec3 forward) { SendEventToSceneManager(UIEventEnum::KeyUp, {forward}); }

    void gm_magnetProp2BtnClickEvent();
    void gm_speedProp2BtnClickEvent();
    void gm_settingsBtnClickEvent() { OpenUI(UINameEnum::StopUI); }

    // For tuning. The template hides these two and the readout beside them.
    void gm_AddSpeedBtnClickEvent();
    void gm_SubSpeedBtnClickEvent();

    // --- Reports ---

    void GameRankUpdateCtrEvent(const Ranking& ranks, engine::Object& player);
    void UpdateNoOneTipCtrEvent(engine::Vec3 screenpos, const engine::Camera& mainCamera);
    void ShowCountDownCtrEvent(int time);
    void UpdateCountDownCtrEvent(int time);
    void HideCountDownCtrEvent();
    void GamePlayerDeathCtrEvent(GameMode gameMode, int reviveCount);
    void GameResultCtrEvent(GameResultReason reason, const Ranking& roleList);

    RAVLO_HANDLERS(GamePage, gm_magnetProp2BtnClickEvent, gm_speedProp2BtnClickEvent, gm_settingsBtnClickEvent,
                   gm_AddSpeedBtnClickEvent, gm_SubSpeedBtnClickEvent, GameRankUpdateCtrEvent, UpdateNoOneTipCtrEvent,
                   ShowCountDownCtrEvent, UpdateCountDownCtrEvent, HideCountDownCtrEvent, GamePlayerDeathCtrEvent,
                   GameResultCtrEvent);

protected:
    using ResultRows = std::vector<GameRoleInfo>;

    explicit MatchHud(
        GameMode mode, RankBoard::Score score = [](int level) { return level; })
        : mode(mode), score(score) {}

    // Shows the video buttons and marks that apply; part of the opening.
    virtual void ShowOffers() { UpdateUI(); }
    // The player's place, counted from 1.
    virtual void OnPlace(int /*place*/) {}
    // Once the end banner has been read. Opens the result page, unless overridden.
    virtual void Route(GameResultReason reason, const ResultRows& rows);

    // Offers a video during which the match stands still.
    void VideoConfirmShow(std::string_view adType, VideoActions actions) const;
    // Null while there is no player's snake.
    static SnakeRole* PlayerRole();

    PlayerInfoMode playerInfoMode;

private:
    void BindSteering();
    void EndStartCountdown();
    void UseOrEarn(const StockedItem& item);
    void UpdateUI() const;
    void ShowSpeeds(const SnakeRole& role) const;

    const GameMode mode;
    const RankBoard::Score score;
    engine::Handle<RankBoard> board;
    engine::Handle<LeaderMarker> leaderMarker;
    engine::Handle<engine::Object> speedReadout;
    engine::Tween GameCountDownSequence;
    bool isOver = false;
};

}  // namespace ravlo
