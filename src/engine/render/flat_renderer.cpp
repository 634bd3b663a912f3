/*
 * Gives flat pictures their directions in the world and reads the settings that they share.
 */
#include "engine/render/flat_renderer.h"

#include "engine/core/settings.h"
#include "engine/render/surface.h"
#include "engine/render/view.h"

namespace engine {

// The matrix columns carry the object's scale, so lying and upright pictures take direction and
// size from them together. The others, Motion included, take their directions from the view and
// just the column lengths from the object.
PictureAxes PictureAxes::Of(Facing facing, const Mat4& toWorld, const View& view) {
    if (facing == Facing::Up) return {toWorld[0], toWorld[2]};
    if (facing == Facing::Upright) return {toWorld[0], toWorld[1]};
    return {view.right * glm::length(toWorld[0]), view.up * glm::length(toWorld[1])};
}

const Surface& ReadSurface(Settings& settings, bool repeats) {
    const auto name = settings.Require<std::string>("picture");
    const Surface* surface = Surface::Find(name, settings.Get("tones", std::vector<Color>{}), repeats);
    return surface ? *surface : throw Error("picture: \"{}\" cannot be loaded", name);
}

void ReadFacing(Settings& settings, Facing& facing) {
    settings.Read(
        "facing", facing,
        {{"camera", Facing::Camera}, {"up", Facing::Up}, {"upright", Facing::Upright}, {"motion", Facing::Motion}});
}

}  // namespace engine
