// The four looks that a dragon grows through.
#pragma once

#include <array>
#include <memory>

#include "engine/core/task.h"
#include "snake/body/chain.h"

namespace engine {
struct Mesh;
}

namespace ravlo {

class PooledScene;

inline constexpr std::array TierLevels{1, 50, 200, 400};

// From 0 to 3.
constexpr int TierOfLevel(int level) {
    int tier = 0;
    for (const int threshold : TierLevels) tier += level >= threshold;
    return tier > 0 ? tier - 1 : 0;
}

// A head's models, one for each tier.
using HeadSkins = std::vector<engine::Handle<engine::Object>>;

HeadSkins FindHeadSkins(const engine::Object& head);
// Shows that tier's model alone. A head that lacks a model for some tier stays as it is, and the answer is false.
bool ShowHeadSkin(const HeadSkins& skins, int tier);

// The shapes of one tier's segments. Tier 0 has none: there every skin has its own.
struct TierMeshes {
    static engine::Task<TierMeshes> Load(PooledScene& scene, int tier);

    // The segment keeps its skin's colours.
    void Dress(engine::Object& segment, BodyType type) const;
    void Dress(const Chain& chain) const;

    std::shared_ptr<const engine::Mesh> body;
    std::shared_ptr<const engine::Mesh> tail;
};

}  // namespace ravlo
