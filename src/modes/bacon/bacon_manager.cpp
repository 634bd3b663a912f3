/*
 * Runs the bacon scene: it tilts the pan while a press lasts, passes presses and requests for a
 * new strip to the hand, and saves pictures. OnOpend finds the scene's objects, and the other
 * methods rely on those handles. Each update turns the press into a tilt and hands its upward part
 * to the pan as Speed, which decides how hard a strip is thrown.
 */
#include "modes/bacon/bacon_manager.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "framework/events/event_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/scenes/scene_controller.h"
#include "framework/util/date_time.h"
#include "modes/bacon/bacon.h"
#include "modes/bacon/hand.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float RaisedTilt = 25;
// The share of the way to its goal that the handle makes in a frame.
constexpr float TiltRate = 0.15f;

std::filesystem::path NewScreenshotPath() {
    // Normalising resolves the step upward, so a data folder /a/data leads to /a/Screenshots.
    const auto folder = (std::filesystem::absolute(Device::Facts().dataFolder) / "../Screenshots").lexically_normal();
    std::filesystem::create_directories(folder);
    // The stamp is in milliseconds, while gmtime takes seconds and gives UTC.
    const std::tm now = fmt::gmtime(DateTime::Now().Stamp() / MillisecondsPerSecond);
    return folder / fmt::format("screenshot_{:%Y%m%d_%H%M%S}.png", now);
}

}  // namespace

void BaconManager::OnOpend(const ParamList& param) {
    SceneBase::OnOpend(param);
    PanHanler = Scene::Require("PanHanler");
    Pan = Scene::Require("Pan").Require<PanObject>();
    HandAnime = Scene::Require("HandAnime").Require<HandAnimeObject>();
    renderCamera = Scene::Require("RenderCamera").Require<Camera>();
    // Added after the handles are found, because the listener uses HandAnime.
    EventManager_::Instance().AddListener(CreateBacon, {this, &BaconManager::CreateBaconEvent});
    GameUICtr::Instance().OpenUI(UINameEnum::GamingBaconUI);
    SceneController::Instance().LoadSceneHide();
}

void BaconManager::OnUpdate() {
    // Nothing to tilt until the scene has been opened.
    if (!PanHanler) return;
    const Vec3 angles = PanHanler->LocalAngles();
    // Pressed at an angle of 0 the handle turns by 25 * 0.15 = 3.75, then by 21.25 * 0.15, about
    // 3.19. Released, the change is negative and Speed stays 0, so a sinking pan does not throw.
    const float change = ((IsTouch ? RaisedTilt : 0) - angles.z) * TiltRate;
    Pan->Speed = std::max(change, 0.0f);
    PanHanler->SetLocalAngles({angles.x, angles.y, angles.z + change});
}

void BaconManager::TouchDownUIEvent() {
    IsTouch = true;
    // The hand ignores this unless it is held out and idle, but the pan tilts on every press.
    HandAnime->HandDrop();
}

void BaconManager::CreateBaconEvent() const { HandAnime->HandOut(); }

Task<> BaconManager::InitRenderTexture() {
    // By then this frame has run to its end.
    co_await NextFrame();
    Renderer* renderer = Renderer::Current();
    if (!renderer) throw Error("there is no screenshot without drawing");
    // The camera draws into its own target just for the picture, whose size therefore does not
    // depend on the window.
    renderCamera->target = std::make_shared<RenderTarget>(screenshotWidth, screenshotHeight);
    Bitmap picture = renderer->Photograph(*renderCamera);
    renderCamera->target = nullptr;
    WritePng(std::move(picture), NewScreenshotPath(), PngChannels::Rgb);
}

}  // namespace ravlo
