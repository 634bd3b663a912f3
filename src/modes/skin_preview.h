// The skin shop's live picture of a dragon: "SkinCamera" films the model that stands under "SkinSnakeMode".
#pragma once

#include "engine/ui/target_image.h"
#include "framework/scenes/scene_base.h"

namespace ravlo {

namespace SkinPreview {

void Start(engine::TargetImage& image);
// Models once shown are kept until the preview stops.
void ShowSavedSkin();
void Stop();

}  // namespace SkinPreview

// Makes a scene manager answer the shop's three requests.
template <std::derived_from<SceneBase> Manager>
class WithSkinPreview : public Manager {
public:
    using Manager::Manager;

    void InitSkinContextUIEvent(engine::TargetImage& image) {
        SkinPreview::Start(image);
        this->SendEventToUI(CtrEventEnum::SkinContextComplete);
    }
    void UpdateSkinModeUIEvent() { SkinPreview::ShowSavedSkin(); }
    void HideSkinContextUIEvent() { SkinPreview::Stop(); }

    RAVLO_HANDLERS(Manager, InitSkinContextUIEvent, UpdateSkinModeUIEvent, HideSkinContextUIEvent);
};

}  // namespace ravlo
