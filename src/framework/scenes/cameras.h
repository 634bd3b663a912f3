// The cameras of the match and of the showdown.
#pragma once

#include "engine/scene/object.h"
#include "framework/tables/config_ctr.h"

namespace engine {
class Camera;
}

namespace ravlo {

// Keeps a fixed offset from its target, after all movement of the frame.
class FollowCamera : public engine::Component {
public:
    // The camera snaps to its place; it never eases.
    void FollowTarget();
    void OnLateUpdate() override { FollowTarget(); }

    engine::Handle<engine::Object> Target;
    engine::Vec3 Distance{0};
};

enum class CameraProjextionType { Persective, Orthographic };

// The match camera, which zooms out in steps as the player grows.
class CameraCtr final : public FollowCamera {
public:
    // Places the camera and turns it to the target, once.
    void SetTarget(engine::Handle<engine::Object> target, engine::Vec3 distance, CameraProjextionType cameraType);
    // Zooms, over a second, to that multiple of the base view.
    void DoUpDistance(float scale);
    // The same at once.
    void Zoom(float scale);

    void Configure(engine::Settings& settings) override;
    void OnCreate() override;

    CameraProjextionType CameraType = CameraProjextionType::Orthographic;
    float FOV = ConfigCtr::FOV;
    float OrthographicSize = ConfigCtr::OrthographicSize;
    float Scale = 1;

private:
    engine::Handle<engine::Camera> camera;
};

class BossCameraCtr final : public FollowCamera {
public:
    void SetTarget(engine::Handle<engine::Object> target, engine::Vec3 distance, engine::Vec3 rota);
};

// Keeps a second camera's zoom equal to the main camera's.
class RoleInfoCamera final : public engine::Component {
public:
    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<engine::Object> MainCamera;

private:
    std::string mainCameraName = "MainCamera";
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Camera> mainCameraComponent;
};

}  // namespace ravlo
