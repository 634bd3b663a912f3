/*
 * Films the saved skin's model with a camera of its own and passes the picture to an image on the
 * page. Start creates the render target once and reuses it, ShowSavedSkin switches between models,
 * and Stop destroys them.
 */
#include "modes/skin_preview.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/scenes/resources_tool.h"

namespace ravlo::SkinPreview {

using namespace engine;

namespace {

Camera& SkinCamera() { return Scene::Require("SkinCamera").Require<Camera>(); }

Object& Stand() { return Scene::Require("SkinSnakeMode"); }

}  // namespace

void Start(TargetImage& image) {
    Camera& camera = SkinCamera();
    camera.SetEnabled(true);
    if (!camera.target) camera.target = std::make_shared<RenderTarget>(Screen::Size());
    image.SetTarget(camera.target);
    ShowSavedSkin();
}

void ShowSavedSkin() {
    const std::string name = fmt::format("ShopSnake{}", ShopInfoMode().CurrentSkin());
    Object& stand = Stand();
    bool isShown = false;
    for (Object* model : stand.Children()) {
        // A model destroyed by Stop may still be listed here, and must not pass for the one
        // wanted.
        model->SetActive(model->Name() == name && !model->IsDoomed());
        isShown |= model->IsActiveSelf();
    }
    if (isShown) return;
    // The holder bears the name before its model has loaded, so asking again meanwhile does not
    // start a second load.
    Object& holder = Object::Create(name, &stand);
    ResourcesTool::Instance().LoadPrefab("ShopSnake/" + name, holder.Position(), holder.Rotation(), &holder);
}

void Stop() {
    SkinCamera().SetEnabled(false);
    for (Object* model : Stand().Children()) model->Destroy();
}

}  // namespace ravlo::SkinPreview
