// Setting a match up, and taking it down again.
#include "engine/scene/scene.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/scenes/scene_controller.h"
#include "modes/expert_switches.h"
#include "modes/match/arena_places.h"
#include "modes/match/match.h"
#include "modes/match/match_data.h"

namespace ravlo {

using namespace engine;

void Match::OnOpend(const ParamList& /*param*/) {
    ChangeSceneUI = Scene::Require("Canvas").Child("Box_ChangeSceneUI1");
    // Has to come before InitArena, which names and skins the snakes from this data.
    gamingData = InitGameData(Rules, ListedTime());
    Rules.titleBoards.SetCallBack({this, &Match::LoadedTitle});
    // The HUD is not opened here but handed to the matching page as an action, with the hud name
    // copied into it.
    const Action openHud = [hud = Rules.hud] { GameUICtr::Instance().OpenAndCloseOtherUI(hud); };
    GameUICtr::Instance().OpenAndCloseOtherUI(Rules.matchingPage, {Rules.mode, openHud});
    InitArena();
}

void Match::OnClose(const ParamList& /*param*/) {
    Rules.titleBoards.RemoveCallBack({this, &Match::LoadedTitle});
    if (ExpertSwitches::ShowsTitle()) GameUICtr::Instance().CloseUI(UINameEnum::NoVideoUI);
}

Task<> Match::InitGround() { return floor.InitPlane(); }

std::vector<Vec3> Match::RivalStarts() { return StartingGrid(); }

Vec3 Match::RespawnPoint() { return PointAwayFrom(Player->Position()); }

// The steps build on each other: the camera needs the player to follow, and its zoom needs the
// player's level. The rivals are started without being awaited, so some may still be loading when
// the cover is lifted.
Task<> Match::InitArena() {
    co_await InitGround();
    co_await snakeMaker.InitPlayer(PlayerStart(), [this] {
        InitBigGift();
        boosts.InitAddBuff();
    });
    FollowPlayer();
    OnZoomChanged();
    snakeMaker.InitAllAI(RivalStarts());
    spawner.Prepare();
    OnArenaReady();
    SceneController::Instance().LoadSceneHide();
    SendEventToUI(CtrEventEnum::LoadSceneOver);
}

void Match::InitBigGift() {
    if (boosts.InitBigGift()) OnGiftApplied();
}

// The restyled player is a new object with a new controller, so the level-up subscription and the
// camera target have to be set again. Without a player there is nothing to restyle.
Task<> Match::ChangePlayerSkinUIEvent() {
    if (!Player) co_return;
    co_await snakeMaker.RestylePlayer();
    FollowPlayer();
}

void Match::FollowPlayer() {
    PlayerCtr().LevelUpHandle.Subscribe(this, &Match::PlayerLevelUp);
    view.InitMainCamera();
}

void Match::PlayerLevelUp(int level, float /*scale*/) {
    if (view.WidenFor(level)) OnZoomChanged();
}

void Match::LoadedTitle() {
    // The callback is registered before the player is made, so a title may arrive while there is
    // no snake to show it.
    if (Player) Player->Require<PlayerSnakeRoleCtr>().UpdateTitle();
}

}  // namespace ravlo
