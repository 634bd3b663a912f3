/*
 * Hands out a list of meshes in turn, one to each object as it is created. Configure loads the
 * list and OnCreate takes the next.
 */
#include "engine/render/mesh_variety.h"

#include "engine/assets/mesh.h"
#include "engine/core/settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {

void MeshVariety::Configure(Settings& settings) {
    stock = std::make_shared<Stock>();
    for (const auto& name : settings.Require<std::vector<std::string>>("models")) {
        stock->meshes.push_back(Mesh::Load(name));
    }
    // OnCreate divides by this size.
    if (stock->meshes.empty()) throw Error("models: it needs at least one");
}

void MeshVariety::OnCreate() {
    auto* renderer = Self().Get<MeshRenderer>();
    // Three meshes go out as 0, 1, 2, 0. An object without a MeshRenderer uses up no turn.
    if (renderer && stock) renderer->SetMesh(stock->meshes[stock->handedOut++ % stock->meshes.size()]);
}

}  // namespace engine
