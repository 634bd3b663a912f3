/*
 * Loads a model on the first request for its name: expands its document, bakes it and caches the
 * mesh, which gets its name here because Bake sees only the document.
 */
#include "engine/assets/mesh.h"

#include "engine/assets/document.h"
#include "engine/assets/model/baker.h"
#include "engine/assets/shared_asset.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::Load(std::string_view name) {
    return Lasting<AssetCache<std::shared_ptr<const Mesh>>>().Get(name, [name] {
        const std::string address = fmt::format("ArtResources/Models/{}", name);
        const Json model = ExpandFile(address);
        auto mesh = std::make_shared<Mesh>(Within(address, [&] { return Bake(model); }));
        mesh->name = name;
        return mesh;
    });
}

}  // namespace engine
