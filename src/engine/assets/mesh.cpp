#include "engine/assets/mesh.h"

#include <map>

#include "engine/assets/document.h"
#include "engine/assets/model/baker.h"
#include "engine/core/lasting.h"

namespace engine {

std::shared_ptr<const Mesh> Mesh::Load(std::string_view name) {
    auto& baked = Lasting<std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>>();
    if (const auto found = baked.find(name); found != baked.end()) return found->second;

    const std::string address = fmt::format("ArtResources/Models/{}", name);
    const Json model = ExpandFile(address);
    const auto mesh = std::make_shared<Mesh>(Within(address, [&] { return Bake(model); }));
    mesh->name = name;
    return baked.emplace(name, mesh).first->second;
}

}  // namespace engine
