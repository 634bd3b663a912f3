/*
 * Plays out a duel whose winner is fixed by the two levels. OnOpend starts the loads of the floor
 * and both dragons side by side. Each finished dragon and the banner send a signal to CountReady,
 * and the third signal starts the approach. At the centre the loser falls apart, and OnUpdate eats
 * its pieces as the winner runs past them. The end of the run and a failed load both lead to
 * GameOver.
 */
#include "modes/showdown/showdown.h"

#include "engine/core/guard.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/cameras.h"
#include "framework/scenes/scene_controller.h"
#include "modes/title_boards.h"
#include "snake/body/head.h"
#include "snake/body/tiers.h"
#include "snake/level_label.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int ReadySignals = 3;
constexpr float ApproachSeconds = 3.5f;
constexpr float RunSeconds = 5;
constexpr float FloorScale = 1000;
constexpr float FacingPlayer = 180;

}  // namespace

void Showdown::OnOpend(const ParamList& param) {
    PooledScene::OnOpend(param);
    gamingData = param.GetOr(0, GamingData());
    PlayerSnake = {.level = param.Get<int>(1), .skinIndex = param.Get<int>(3)};
    PlayerNickName = param.GetOr<std::string>(2, "");
    BossSnake = {.level = param.Get<int>(4), .skinIndex = param.Get<int>(5)};
    RoleInfoList = param.GetOr(6, std::vector<GameRoleInfo>());
    Reason = param.Get<GameResultReason>(7);
    TitleBoards{}.SetCallBack({this, &Showdown::LoadedTitle});
    EndIfItFails(InitPlane());
    EndIfItFails(InitPlayer());
    EndIfItFails(InitBoss());
    GameUICtr::Instance().OpenUI(UINameEnum::BossUI);
}

void Showdown::OnClose(const ParamList& param) {
    PooledScene::OnClose(param);
    TitleBoards{}.RemoveCallBack({this, &Showdown::LoadedTitle});
}

// The outcome is known from the start, so a duel that cannot be shown costs the player nothing.
Task<> Showdown::EndIfItFails(Task<> load) {
    // OnOpend does not wait for the loads, so their failures have to be caught here.
    try {
        co_await load;
    } catch (const std::exception&) {
        LogFailure(Describe(), std::current_exception());
        // InitPlane hides the loading screen only when it succeeds, so a failed floor would
        // otherwise leave it up.
        SceneController::Instance().LoadSceneHide();
        GameOver();
    }
}

Task<> Showdown::InitPlane() {
    const Handle<Object> floor = co_await GetPrefabPoolObj("Plane/" + ladder.Stage().BossMapName);
    floor->SetPosition(Vec3(0));
    floor->SetLocalScale({FloorScale, 1, FloorScale});
    SceneController::Instance().LoadSceneHide();
}

Task<> Showdown::InitPlayer() {
    const int level = PlayerSnake.level;
    const Duelist::Look look{.skin = PlayerSnake.skinIndex,
                             .label = "OwnBossRoleInfo",
                             .tier = TierOfLevel(level),
                             .position = {0, 0, -Duelist::GetDistance(level)},
                             .scale = Duelist::GetScale(level)};
    co_await Duelist::LoadHead(*this, PlayerSnake, look);
    LoadedTitle();
    InitMainCamera();
    co_await Duelist::LoadChain(*this, PlayerSnake, look);
    CountReady();
}

Task<> Showdown::InitBoss() {
    const Duelist::Look look{.skin = ladder.Stage().BossSkin(),
                             .label = "BossRoleInfo",
                             .position = ConfigCtr::BossPos,
                             .yaw = FacingPlayer,
                             .scale = ConfigCtr::BossScale};
    co_await Duelist::LoadHead(*this, BossSnake, look);
    co_await Duelist::LoadChain(*this, BossSnake, look);
    CountReady();
}

void Showdown::InitMainCamera() {
    MainCamera = Scene::Require("MainCamera");
    // The offset is measured from the head's starting place, so that the camera starts out at
    // BossCameraPos.
    MainCamera->Add<BossCameraCtr>().SetTarget(
        PlayerSnake.head, ConfigCtr::BossCameraPos - PlayerSnake.head->Position(), ConfigCtr::BossCameraRota);
}

void Showdown::LoadedTitle() {
    // A board may be loaded before the label exists. That call does nothing, and InitPlayer calls
    // again once the head and label are there.
    if (PlayerSnake.roleInfo) LevelLabel::ShowRankTitles(*PlayerSnake.roleInfo);
}

void Showdown::CountReady() {
    // The floor sends no signal, so all three can still arrive after its load has failed, and
    // isOver then keeps the duel from starting. The test for equality keeps a fourth signal from
    // starting the approach again.
    if (++Count == ReadySignals && !isOver) MoveCenter();
}

void Showdown::MoveCenter() {
    Tween::Move(*BossSnake.head, Vec3(0), ApproachSeconds).SetEase(Ease::Linear);
    // Both moves take the same time, so the end of the player's stands for both.
    Tween::Move(*PlayerSnake.head, Vec3(0), ApproachSeconds).SetEase(Ease::Linear).OnComplete([this] {
        MoveComplete();
    });
}

void Showdown::MoveComplete() {
    WinRole = PlayerWins() ? PlayerSnake.head : BossSnake.head;
    // The loser's last child is its tail only while the row still hangs on the head, so this must
    // be read before FallApart.
    const Object& tail = *Loser().head->Children().back();
    // The offset is taken from where the camera is now, so the view does not jump when it changes
    // to the winner.
    MainCamera->Require<BossCameraCtr>().SetTarget(WinRole, MainCamera->Position() - WinRole->Position(),
                                                   ConfigCtr::BossCameraRota);
    // With the tail at z 30 and facing towards -z, the winner runs to z 80.
    Tween::Move(*WinRole, tail.Position() - tail.Forward() * EatDistance, RunSeconds).OnComplete([this] {
        GameOver();
    });
    Loser().FallApart();
}

void Showdown::OnUpdate() {
    for (const Handle<Object> label : {PlayerSnake.roleInfo, BossSnake.roleInfo}) {
        // The labels and the camera appear at different times, and the loser's label goes when it
        // falls apart.
        if (label && MainCamera) label->SetRotation(MainCamera->Rotation());
    }
    // MoveComplete sets WinRole and fills the loser's pieces in the same call, so there is
    // something to eat as soon as this holds.
    if (WinRole) EatPiecesInReach();
}

void Showdown::EatPiecesInReach() {
    Duelist& loser = Loser();
    // A loser's head 4 deep gives a reach of 2 around the winner's position.
    const float reach = loser.bound.z / 2;
    std::erase_if(loser.pieces, [&](Handle<Object> piece) {
        if (!piece) return true;
        if (glm::distance(piece->Position(), WinRole->Position()) > reach) return false;
        Bite(WinRole->Require<Animator>());
        PlayEffect(SplashTemplate(loser.skinIndex), piece->Position(), Duelist::GetScale(PlayerSnake.level));
        piece->Destroy();
        return true;
    });
}

void Showdown::GameOver() {
    // Several loads may fail, and each failure leads here, but the win must be added and the
    // result page opened only once.
    if (std::exchange(isOver, true)) return;
    if (PlayerWins()) PlayerInfoMode().AddItem(ladder.key, 1);
    GameUICtr::Instance().OpenUI(UINameEnum::Result2UI, {mode, RoleInfoList, Reason});
}

}  // namespace ravlo
