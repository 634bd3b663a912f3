// Gives the copies of one template different meshes, by turns.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct Mesh;

class MeshVariety final : public Component {
public:
    void Configure(Settings& settings) override;
    void OnCreate() override;

private:
    // Shared by all copies. Taking turns leaves the game's random numbers alone.
    struct Stock {
        std::vector<std::shared_ptr<const Mesh>> meshes;
        size_t handedOut = 0;
    };

    std::shared_ptr<Stock> stock;
};

}  // namespace engine
