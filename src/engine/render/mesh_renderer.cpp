/*
 * Ties an object to a mesh and a palette number, and works out how much room the mesh takes in the
 * world. Configure sets the mesh first, because configured roles are laid over that mesh's own
 * palette.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/mesh.h"
#include "engine/core/settings.h"
#include "engine/render/palette_table.h"
#include "engine/scene/object.h"

namespace engine {

void MeshRenderer::Configure(Settings& settings) {
    SetMesh(Mesh::Load(settings.Require<std::string>("model")));
    if (const Json& roles = settings.Take("palette"); !roles.IsNull()) SetPalette(mesh->palette.With(roles));
    settings.Read("tint", tint);
    settings.Read("shadow", shadow);
    settings.Read("castsShadow", castsShadow);
    settings.Read("outlined", outlined);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh) {
    mesh = std::move(newMesh);
    if (!mesh) return;
    // Number 0 is the table's placeholder, which stands for no choice yet.
    if (paletteNumber == 0) SetPalette(mesh->palette);
    // The farthest corner takes the larger distance on each axis: bounds of (-1, 0, -2) and (3, 2,
    // 1) give (3, 2, 2), a reach of about 4.12.
    reach = glm::length(glm::max(glm::abs(mesh->boundsMin), glm::abs(mesh->boundsMax)));
}

void MeshRenderer::SetPalette(const Palette& palette) { paletteNumber = PaletteTable::Instance().NumberOf(palette); }

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = mesh ? Bounds{mesh->boundsMin, mesh->boundsMax} : Bounds{};
    const Mat4 toWorld = Self().WorldMatrix();
    const Vec3 center = toWorld * Vec4(local.Center(), 1);
    Vec3 half(0);
    // Each turned axis adds its full extent, whatever its sign. A cube of side 2 turned 45 degrees
    // about y gets a half width of 0.71 + 0.71 = 1.41.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(toWorld[axis])) * local.Size()[axis] / 2.0f;
    return {center - half, center + half};
}

std::optional<Bounds> MeshRenderer::WorldBoundsOfTree(const Object& root) {
    std::optional<Bounds> all;
    if (const auto* renderer = root.Get<MeshRenderer>(); renderer && renderer->mesh) all = renderer->WorldBounds();
    for (const Object* child : root.Children()) {
        // An inactive child drops out with everything below it. The root's own state is not
        // checked.
        const std::optional<Bounds> below = child->IsActiveSelf() ? WorldBoundsOfTree(*child) : std::nullopt;
        if (below) all = all ? all->Joined(*below) : *below;
    }
    return all;
}

}  // namespace engine
