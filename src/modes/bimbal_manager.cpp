/*
 * Ties the music of a themed stage match to the match state. Opening prepares the track and
 * registers InitBgm with the SDK's show list, and closing removes the same object and method pair.
 * GameStart and the show list both reach the music through InitBgm, while GameStop clears the
 * sound.
 */
#include "modes/bimbal_manager.h"

#include "framework/scenes/scene_controller.h"
#include "framework/scenes/sound_manager.h"

namespace ravlo {
namespace {

constexpr std::array ThemedSkins{213, 214, 215, 216, 217, 218, 219};
constexpr std::string_view Music = "bimbalBgm";

}  // namespace

BimbalManager::BimbalManager()
    : StageMatch({.mode = GameMode::Bimbal,
                  .reportedMode = GameMode::Classic,
                  .hud = UINameEnum::GamingBimbalUI,
                  .ladder = BimbalLadder,
                  .crowd = {.board = Crowd::Board::LastLoaded},
                  .rivalSkins = ThemedSkins,
                  .titleBoards = {.withCity = false}},
                 {.seconds = &SDKManager::limited, .offers = &SDKManager::GameAddTimeCount, .takesGiftTime = false}) {}

void BimbalManager::OnOpend(const ParamList& param) {
    StageMatch::OnOpend(param);
    SoundManager::PrepareMusic(Music);
    SDKManager::Instance().AddOnShowList({this, &BimbalManager::InitBgm});
}

void BimbalManager::OnClose(const ParamList& param) {
    StageMatch::OnClose(param);
    SDKManager::Instance().RemoveShowList({this, &BimbalManager::InitBgm});
}

void BimbalManager::GameStart() {
    // The base call comes first because InitBgm does nothing unless the state is already Start.
    StageMatch::GameStart();
    InitBgm();
}

void BimbalManager::GameStop() {
    StageMatch::GameStop();
    SoundManager::Instance().Clear();
}

void BimbalManager::OnArenaReady() {
    StageMatch::OnArenaReady();
    SceneController::Instance().Loadinged = true;
}

void BimbalManager::InitBgm() {
    // The show list can call this before the start or after a stop, and the state check keeps
    // those calls silent.
    if (State() != GameState::Start) return;
    SoundManager::Instance().Clear();
    SoundManager::Instance().PlayMusic(Music);
}

}  // namespace ravlo
