// A toy scene with no score and no end: a press drops the bacon and tilts the pan, and a lost strip is replaced.
#pragma once

#include "engine/core/task.h"
#include "framework/scenes/scene_base.h"

namespace engine {
class Camera;
}

namespace ravlo {

class HandAnimeObject;
class PanObject;

class BaconManager final : public SceneBase {
public:
    static constexpr int screenshotWidth = 1920;
    static constexpr int screenshotHeight = 1080;

    void OnOpend(const ParamList& param) override;
    void OnUpdate() override;

    void TouchDownUIEvent();
    void TouchUpUIEvent() { IsTouch = false; }
    RAVLO_HANDLERS(SceneBase, TouchDownUIEvent, TouchUpUIEvent);

    // Saves a picture of the scene in "Screenshots", beside the data folder.
    engine::Task<> InitRenderTexture();

private:
    void CreateBaconEvent() const;

    bool IsTouch = false;
    engine::Handle<engine::Object> PanHanler;
    engine::Handle<PanObject> Pan;
    engine::Handle<HandAnimeObject> HandAnime;
    engine::Handle<engine::Camera> renderCamera;
};

}  // namespace ravlo
