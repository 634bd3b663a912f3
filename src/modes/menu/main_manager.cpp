/*
 * Runs the menu scene around one path, Opend, which is reached from OnOpend or, on the first
 * launch, when the data tables have loaded. Opend stops the skin preview, asks for the showcase
 * dragon, clears the boosts, and opens the page once the floor is there. The dragon loads in its
 * own time, so the methods that change it check MainSnake first.
 */
#include "modes/menu/main_manager.h"

#include "engine/motion/tween.h"
#include "engine/platform/device.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/gift_modes.h"
#include "framework/saves/player_info_mode.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/scenes/resources_tool.h"
#include "framework/scenes/scene_controller.h"
#include "framework/tables/data_manager.h"
#include "services/sdk_manager.h"
#include "snake/main_scene_snake.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr Vec3 ShowcasePosition{0, 0, -36.22f};
constexpr float ShowcaseYaw = 180;

// From one floor piece to the next, and the time that the floor takes to scroll that far.
constexpr Vec3 FloorStride{0, 0, 200};
constexpr float ScrollSeconds = 40;

int StartingLevel() { return PlayerInfoMode().GetItem(PlayerInfoMode::InitLevel); }

}  // namespace

void MainManager::Init() {
    GamingBaseManager::Init();
    FirstGame();
}

Task<> MainManager::FirstGame() {
    auto& scenes = SceneController::Instance();
    if (!scenes.IsFirstApp) co_return;
    GameConfing();
    InitGameSetting();
    co_await SDKManager::Instance().Init();
    // Subscribed before the tables start to load, so that even a load that completes at once opens
    // the menu.
    DataManager::CompleteHandler.Subscribe(this, &MainManager::FirstOpenMainManger);
    DataManager::Init();
    scenes.IsFirstApp = false;
}

void MainManager::GameConfing() {
    DisplaySettings& display = Device::Display();
    display.frameRate = 60;
    display.orientation = Orientation::Portrait;
    display.autorotate = true;
    display.neverSleep = true;
}

void MainManager::InitGameSetting() { Device::Display().quality = 3; }

void MainManager::OnOpend(const ParamList& param) {
    GamingBaseManager::OnOpend(param);
    Opend();
    GameUICtr::Instance().OpenUI(UINameEnum::Main);
}

Task<> MainManager::Opend() {
    SkinPreview::Stop();
    // The dragon arrives after the boosts are cleared, so those of a gift pack stay.
    UpdateMainSnakeUIEvent();
    IsAddLevel = IsAddSpeed = IsAddMagnet = false;
    co_await InitMap();
    GameUICtr::Instance().OpenUI(UINameEnum::Main);
    SceneController::Instance().Loadinged = true;
    SceneController::Instance().LoadSceneHide();
}

Task<> MainManager::InitMap() {
    Map = co_await ResourcesTool::Instance().LoadPrefab("MainScene", Vec3(0));
    MoveTween(Map->Child("Plane1"), Map->Child("Plane2"), ScrollSeconds);
}

// The two pieces leapfrog: the one that has left the view goes behind the other.
void MainManager::MoveTween(Object& front, Object& behind, float seconds) {
    // During one leg the front piece goes from z 0 to 200 and the other from -200 to 0. The latter
    // thus ends just where the next leg starts it as the new front, and only the piece that has
    // scrolled away jumps back to -200.
    front.SetPosition(Vec3(0));
    behind.SetPosition(-FloorStride);
    // Linear on both, since any other easing would change the floor's speed at each handover.
    Tween::Move(front, FloorStride, seconds).SetEase(Ease::Linear);
    Tween::Move(behind, Vec3(0), seconds).SetEase(Ease::Linear).OnComplete([front = Handle(&front), &behind, seconds] {
        MoveTween(behind, *front, seconds);
    });
}

Task<> MainManager::UpdateMainSnakeUIEvent() {
    const int skin = ShopInfoMode().CurrentSkin();
    if (skin == SnakeIndex) co_return;
    // Recorded before the wait, so that the same skin is not loaded twice and a load can tell
    // afterwards whether it is still wanted.
    SnakeIndex = skin;
    if (MainSnake) MainSnake->Self().Destroy();
    MainSnake = nullptr;

    const Handle<Object> head = co_await ResourcesTool::Instance().LoadPrefab(HeadTemplate(skin), ShowcasePosition,
                                                                              FromEuler({0, ShowcaseYaw, 0}));
    // Other requests may have come in during the load. If skins 2, 3 and 2 are asked for in turn
    // and load in that order, the first dragon is kept, the second no longer matches SnakeIndex,
    // and the third finds MainSnake taken.
    const bool isOvertaken = SnakeIndex != skin || MainSnake;
    if (isOvertaken) co_return head->Destroy();
    MainSnake = head->Add<MainSceneSnake>();
    MainSnake->Init({skin, StartingLevel()});
    // Comes last, because InitBigGiftUIEvent shows nothing until MainSnake is set.
    InitBigGift();
}

void MainManager::InitBigGift() {
    if (!GiftMode{}.HasUnusedGift()) return;
    IsAddLevel = IsAddSpeed = IsAddMagnet = true;
    InitBigGiftUIEvent();
}

void MainManager::InitBigGiftUIEvent() {
    if (!MainSnake) return;
    MainSnake->AddLevel(BoostLevels);
    MainSnake->AddSpeed();
    MainSnake->AddMagnet();
}

void MainManager::AddInitLevelUIEvent(int levels) {
    // The flag is set even when no dragon is there yet to show the boost.
    IsAddLevel = true;
    if (MainSnake) MainSnake->AddLevel(levels);
}

void MainManager::AddSpeedUIEvent() {
    IsAddSpeed = true;
    if (MainSnake) MainSnake->AddSpeed();
}

void MainManager::AddMagnetUIEvent() {
    IsAddMagnet = true;
    if (MainSnake) MainSnake->AddMagnet();
}

void MainManager::UpInitLevelUIEvent() {
    if (MainSnake) MainSnake->UpdateRoleInfo(StartingLevel());
    PlayUpgrade("Fx/LevelUpGrade");
}

void MainManager::PlayUpgrade(std::string effect) {
    if (!MainSnake) return;
    const Object& head = MainSnake->Self();
    // The effect takes its depth and its size from the head, so it grows with the dragon.
    PlayEffect(std::move(effect), {0, 0, head.Position().z}, head.LocalScale().x);
}

}  // namespace ravlo
