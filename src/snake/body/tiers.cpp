/*
 * Gives a dragon the look of its tier by showing one of the head's models and swapping the meshes
 * of its segments. Load takes the meshes from pooled templates, and Dress puts them on one segment
 * or on a whole chain. A mesh that could not be had is null, and leaves its segments as they were.
 */
#include "snake/body/tiers.h"

#include "engine/render/mesh_renderer.h"
#include "snake/pooled_scene.h"

namespace ravlo {
namespace {

using namespace engine;

// Templates and live segments alike must carry their renderer on the first child.
MeshRenderer& Barrel(const Object& segment) { return segment.Child(0).Require<MeshRenderer>(); }

std::shared_ptr<const Mesh> MeshOf(Handle<Object> segment) { return segment ? Barrel(*segment).GetMesh() : nullptr; }

}  // namespace

HeadSkins FindHeadSkins(const Object& head) {
    HeadSkins skins;
    for (Object* child : head.Children()) {
        if (child->Name().find("Snake_head_") != std::string::npos) skins.emplace_back(child);
    }
    return skins;
}

bool ShowHeadSkin(const HeadSkins& skins, int tier) {
    // Checked before anything is switched: a head with three models for the four tiers keeps the
    // one it shows.
    if (skins.size() < TierLevels.size()) return false;
    for (int i = 0; i < std::ssize(skins); ++i) skins[i]->SetActive(i == tier);
    return true;
}

Task<TierMeshes> TierMeshes::Load(PooledScene& scene, int tier) {
    // Both meshes are null here, which makes a later Dress change nothing.
    if (tier <= 0) co_return TierMeshes{};
    const Handle<Object> bodyTemplate = co_await scene.GetPrefabPoolObj("DragonBodyChange" + std::to_string(tier));
    const Handle<Object> tailTemplate = co_await scene.GetPrefabPoolObj("DragonTailChange" + std::to_string(tier));
    co_return TierMeshes{MeshOf(bodyTemplate), MeshOf(tailTemplate)};
}

void TierMeshes::Dress(Object& segment, BodyType type) const {
    if (const auto& mesh = type == BodyType::Tail ? tail : body) Barrel(segment).SetMesh(mesh);
}

void TierMeshes::Dress(const Chain& chain) const {
    const int length = static_cast<int>(chain.size());
    for (int i = 0; i < length; ++i) Dress(*chain[i], TypeAt(i, length));
}

}  // namespace ravlo
