#include <limits>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scenes/resources_tool.h"
#include "framework/util/tool.h"

namespace ravlo {

using engine::MeshRenderer;
using engine::Object;
using engine::Vec3;

float Tool::GetLineDistancePoint(Vec3 point, Vec3 lineA, Vec3 lineB) {
    const float squaredLength = Distance(lineA, lineB);
    if (squaredLength < std::numeric_limits<float>::denorm_min()) return glm::distance(point, lineA);
    return glm::length(glm::cross(point - lineA, lineB - lineA)) / std::sqrt(squaredLength);
}

bool Tool::PositionInBounds(Vec3 position, const engine::Bounds& bounds) {
    return bounds.Contains({position.x, bounds.min.y, position.z});
}

Vec3 Tool::GetModSize(Object& object) {
    return MeshRenderer::WorldBoundsOfTree(object).value_or(engine::Bounds{}).Size();
}

Object* Tool::FindObjectByName(std::string_view name, Object& object) {
    return object.Name() == name ? &object : object.FindDescendant(name);
}

void Tool::FindObjectsByName(std::string_view name, Object& object, Objects& outList) {
    object.ForTree([&](Object& each) {
        if (each.Name() == name) outList.emplace_back(each);
    });
}

void Tool::ChangeMaterial(const Objects& objects, const engine::Palette& material) {
    for (const auto& object : objects) object->Require<MeshRenderer>().SetPalette(material);
}

void Tool::ChangeMaterialColor(const Objects& objects, std::string_view color) {
    const auto tint = engine::Color::Parse(color);
    for (const auto& object : objects) object->Require<MeshRenderer>().tint = tint;
}

engine::Task<> Tool::ChangeMode(Objects objects, std::string address) {
    for (const auto& object : objects) {
        if (!object) continue;
        for (Object* child : object->Children()) child->Destroy();
        const auto model = co_await ResourcesTool::Instance().LoadPrefab(address);
        if (!object) {
            model->Destroy();
            continue;
        }
        model->SetParent(object.Get());
        model->SetLocalPosition(Vec3(0));
        model->SetLocalRotation(engine::NoRotation);
        model->SetLocalScale(1);
    }
}

engine::Vec2 PositionConvert::UIPointToScreenPoint(Vec3 worldPoint, const engine::Camera& camera) {
    return camera.WorldToScreen(worldPoint);
}

}  // namespace ravlo
