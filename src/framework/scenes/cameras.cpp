/*
 * Holds cameras at an offset from their targets and sets how much they show. CameraCtr reads its
 * base view in Configure, OnCreate hands it to the engine camera, and Zoom later writes multiples
 * of it there. RoleInfoCamera copies the two view values from the main camera on its updates.
 */
#include "framework/scenes/cameras.h"

#include "engine/core/settings.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace ravlo {

using engine::Camera;
using engine::Handle;
using engine::Object;
using engine::Vec3;

void FollowCamera::FollowTarget() {
    if (Target) Self().SetPosition(Target->Position() + Distance);
}

void CameraCtr::SetTarget(Handle<Object> target, Vec3 distance, CameraProjextionType cameraType) {
    Target = target;
    Distance = distance;
    CameraType = cameraType;
    FollowTarget();
    if (Target) Self().LookAt(Target->Position());
}

void CameraCtr::DoUpDistance(float scale) {
    constexpr float Seconds = 1;
    // The tween starts from Scale, which Zoom rewrites at its steps, so a new one starts from the
    // zoom reached so far.
    engine::Tween::Number(this, Scale, scale, Seconds, [this](float value) { Zoom(value); });
}

void CameraCtr::Configure(engine::Settings& settings) {
    settings.Read("fov", FOV);
    settings.Read("orthographicSize", OrthographicSize);
    settings.Read("scale", Scale);
}

void CameraCtr::OnCreate() {
    camera = Self().Require<Camera>();
    camera->orthographicSize = OrthographicSize;
    camera->fieldOfView = FOV;
}

// The factor applies to the base value, which stays unchanged, so zooms do not compound: with a
// base size of 19.5, 1.59 gives 31.005 and a later 2.8 gives 54.6.
void CameraCtr::Zoom(float scale) {
    Scale = scale;
    if (CameraType == CameraProjextionType::Orthographic) {
        camera->orthographicSize = OrthographicSize * Scale;
    } else {
        camera->fieldOfView = FOV * Scale;
    }
}

void BossCameraCtr::SetTarget(Handle<Object> target, Vec3 distance, Vec3 rota) {
    Target = target;
    Distance = distance;
    // Only the angles change here; the position follows in OnLateUpdate.
    Self().SetAngles(rota);
}

void RoleInfoCamera::Configure(engine::Settings& settings) { settings.Read("mainCamera", mainCameraName); }

void RoleInfoCamera::OnCreate() {
    camera = Self().Require<Camera>();
    if (!MainCamera) MainCamera = engine::Scene::Find(mainCameraName);
    if (MainCamera) mainCameraComponent = MainCamera->Require<Camera>();
}

void RoleInfoCamera::OnUpdate() {
    if (!mainCameraComponent) return;
    camera->orthographicSize = mainCameraComponent->orthographicSize;
    camera->fieldOfView = mainCameraComponent->fieldOfView;
}

}  // namespace ravlo
