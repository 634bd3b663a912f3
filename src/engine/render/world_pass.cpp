#include "engine/render/world_pass.h"

#include "engine/render/camera.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr std::string_view SoftShadowPicture = "Fx/shadow";
// In radii: the shading's light comes from the upper left.
constexpr Vec3 SoftShadowOffset{0.25f, 0, -0.15f};
constexpr float SoftShadowClearance = 0.04f;

float Largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

const Outline* OutlineOf(const Camera& camera) {
    const auto* outline = camera.Self().Get<Outline>();
    return outline && outline->IsEnabled() ? outline : nullptr;
}

bool SeesCastShadow(const View& view, const Light& sun, Vec3 center, float radius) {
    // What is parked under the ground throws no shadow up onto it.
    if (center.y + radius < sun.groundHeight) return false;
    const Vec3 ray = sun.Self().Forward();
    return view.Sees(center + ray * (sun.groundHeight - center.y) / ray.y, radius / -ray.y);
}

}  // namespace

WorldPass::WorldPass() : softShadow(Surface::Find(SoftShadowPicture)) {}

void WorldPass::Draw(const Camera& camera, DrawStats& stats) {
    const Shot shot{.view = camera.Viewpoint(), .outline = OutlineOf(camera), .sun = Light::Sun()};
    GatherFlats(camera, shot);
    quadPass.Draw(quads, Stage::Ground, stats);
    quadPass.Draw(quads, Stage::Decal, stats);
    // A software rasteriser paints the ground on the other cores while this one looks through the meshes.
    glFlush();

    GatherMeshes(camera, shot);
    meshes.DrawShaded(MeshPass::Plain, shot.view, stats);
    if (shot.sun) meshes.DrawCastShadows(*shot.sun, shot.view, stats);
    quadPass.Draw(quads, Stage::Shadow, stats);
    if (shot.outline) {
        meshes.DrawOutlines(*shot.outline, shot.view, camera.PixelSize(), stats);
        meshes.DrawShaded(MeshPass::Outlined, shot.view, stats);
    }
    quadPass.Draw(quads, Stage::Sprite, stats);
}

void WorldPass::GatherFlats(const Camera& camera, const Shot& shot) {
    quads.Begin(shot.view);
    FlatRenderer::Running().ForEach([&](const FlatRenderer& renderer) {
        if ((renderer.Self().Layer() & camera.layers) != 0) renderer.AddQuads(quads);
    });
}

void WorldPass::GatherMeshes(const Camera& camera, const Shot& shot) {
    meshes.Begin();
    MeshRenderer::Running().ForEach([&](const MeshRenderer& renderer) {
        if (renderer.GetMesh() && (renderer.Self().Layer() & camera.layers) != 0) Gather(renderer, shot);
    });
}

void WorldPass::Gather(const MeshRenderer& renderer, const Shot& shot) {
    const Object& object = renderer.Self();
    const Vec3 origin = object.Position();
    const float scale = Largest(object.WorldScale());
    const float reach = renderer.Reach() * scale;

    if (shot.view.Sees(origin, reach)) {
        const bool isOutlined = shot.outline && (renderer.outlined || shot.outline->aroundAll);
        meshes.Add(isOutlined ? MeshPass::Outlined : MeshPass::Plain, renderer, object.WorldMatrix());
    }
    if (renderer.castsShadow && shot.sun && SeesCastShadow(shot.view, *shot.sun, origin, reach)) {
        meshes.Add(MeshPass::Casting, renderer, object.WorldMatrix());
    }
    if (renderer.shadow > 0) AddSoftShadow(origin, renderer.shadow * scale);
}

void WorldPass::AddSoftShadow(Vec3 center, float radius) {
    // The shadow of something under the ground stays there with it.
    center.y = std::min(center.y, 0.0f) + SoftShadowClearance;
    quads.Add({.stage = Stage::Shadow, .surface = softShadow}, {.center = center + SoftShadowOffset * radius,
                                                                .toRight = Axis::Right * radius,
                                                                .toTop = Axis::Forward * radius});
}

}  // namespace engine
