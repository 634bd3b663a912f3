// Shows a mesh at its object, in the object's own colours.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/scene/enrolled.h"

namespace engine {

struct Mesh;
struct Palette;

class MeshRenderer final : public Enrolled<MeshRenderer> {
public:
    void Configure(Settings& settings) override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    // The colours stay as they are; only an object that has none yet takes the mesh's own.
    void SetMesh(std::shared_ptr<const Mesh> newMesh);

    void SetPalette(const Palette& palette);
    int PaletteNumber() const { return paletteNumber; }

    // The box around the mesh's own box, as it stands in the world.
    Bounds WorldBounds() const;
    // The box around all meshes on the object and on its active descendants; none if there are none.
    static std::optional<Bounds> WorldBoundsOfTree(const Object& root);

    // No vertex is farther than this from the object's origin, before scaling.
    float Reach() const { return reach; }

    // Multiplies its colours. Meshes are always opaque.
    Color tint = White;
    // The radius of the soft shadow under it, before scaling; 0 for none.
    float shadow = 0;
    // While a Light has its shadows on.
    bool castsShadow = false;
    // While the camera has an Outline that is enabled.
    bool outlined = false;

private:
    std::shared_ptr<const Mesh> mesh;
    int paletteNumber = 0;
    float reach = 0;
};

}  // namespace engine
