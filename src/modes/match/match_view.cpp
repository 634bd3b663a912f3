/*
 * Ties the match's camera to the player and widens the view by tiers of level. InitMainCamera has
 * to run first, as it finds the camera that WidenFor and PointOut use, and again whenever the
 * player object is replaced. The zoom follows from the stored tier: tier 0 gives 1, tier 2 gives
 * rules.zoom[1].
 */
#include "modes/match/match_view.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/scenes/cameras.h"
#include "framework/scenes/sound_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

void MatchView::InitMainCamera() {
    match.MainCamera = Scene::Require("MainCamera");
    match.camera = match.MainCamera->Require<Camera>();
    tier = TierOfLevel(PlayerCtr().Level);

    CameraCtr& follower = match.MainCamera->GetOrAdd<CameraCtr>();
    follower.Zoom(Zoom());
    follower.SetTarget(*match.Player, ConfigCtr::CameraPos, CameraProjextionType::Orthographic);
    match.MainCamera->SetAngles(ConfigCtr::CameraRota);
}

bool MatchView::WidenFor(int level) {
    // The view never narrows here: a level in the same or a lower tier changes nothing. A jump
    // from tier 0 to tier 2 widens once, straight to the zoom of tier 2.
    if (TierOfLevel(level) <= tier) return false;
    tier = TierOfLevel(level);
    match.MainCamera->Require<CameraCtr>().DoUpDistance(Zoom());
    SoundManager::Instance().PlaySound("upcamera");
    SDKManager::Instance().Vibrate(VibrateShortType::heavy);
    return true;
}

void MatchView::PointOut(const Object& leader) const {
    match.SendEventToUI(CtrEventEnum::UpdateNoOneTip, {match.camera->WorldToScreen(leader.Position()), match.camera});
}

}  // namespace ravlo
