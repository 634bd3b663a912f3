// An effect made of sprays of particles, which move and scale with its object. It starts whenever it is switched on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/flat_renderer.h"

namespace engine {

struct Spray;

class Particles final : public FlatRenderer {
public:
    void Configure(Settings& settings) override;
    void OnEnable() override;
    void AddQuads(QuadList& quads) const override;

private:
    // Shared among copies.
    std::shared_ptr<const std::vector<Spray>> sprays;
    double startTime = 0;
    std::uint32_t seed = 0;
};

}  // namespace engine
