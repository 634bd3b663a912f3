// Draws every skin's portrait and the built-in avatars into the asset folder. How each is posed and framed is in the
// templates beside this file.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/components.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/png.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"

namespace {

using namespace engine;

// Sides of the finished pictures in pixels. Before shrinking they are drawn at 1792 and 640.
constexpr int PortraitSize = 448;
constexpr int AvatarSize = 160;
// Pictures are drawn so many times too large and then shrunk, which smooths their outlines.
constexpr int Oversampling = 4;

// Needs a template named studio with a child "camera" that has a Camera.
Bitmap Photograph(Renderer& renderer, const std::string& studio, int size) {
    Object& scene = Templates::Instantiate(studio);
    auto& camera = scene.Child("camera").Require<Camera>();
    camera.target = std::make_shared<RenderTarget>(IVec2(size * Oversampling));
    Bitmap picture = renderer.Photograph(camera);
    // Gone at once, so the next studio is not drawn together with this one.
    scene.DestroyNow();
    return picture;
}

// Expects a square picture, as half the width serves both ways. It cuts at the large size, so
// shrinking smooths the round edge too.
Bitmap CutRound(Bitmap picture) {
    const float radius = static_cast<float>(picture.width) / 2;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Measures from the pixel's centre. At 640 the radius is 320: pixel (0, 0) lies about
            // 452 away and is cleared, (0, 319) lies about 319.5 away and stays.
            if (glm::length(Vec2(x, y) + 0.5f - radius) > radius) std::fill_n(picture.At(x, y), Bitmap::Channels, 0);
        }
    }
    return picture;
}

void Save(const Bitmap& picture, const std::string& path) {
    // Keeps the alpha channel, without which the cleared corners would turn black.
    WritePng(picture.Resized(picture.width / Oversampling, picture.height / Oversampling), path, PngChannels::Rgba);
}

void DrawAll(const std::string& assets) {
    Assets::SetFolders({RAVLO_STUDIO_FOLDER, assets});
    RegisterEngineComponents();
    // Declared before the renderer, so it is destroyed after it.
    const OffscreenContext context;
    Renderer renderer;
    // Each key names both a studio template and the file written, so a new skin needs a "Portrait"
    // template.
    for (const auto& skin : Assets::ReadJson("ArtResources/Skins").Fields()) {
        Save(Photograph(renderer, "Portrait" + skin.key, PortraitSize),
             fmt::format("{}/UI/UIAssets/Icon/Skin/{}.png", assets, skin.key));
    }
    for (const auto& avatar : Assets::ReadJson("Avatar")["variants"].Fields()) {
        Save(CutRound(Photograph(renderer, "Avatar" + avatar.key, AvatarSize)),
             fmt::format("{}/UI/UIAssets/Icon/Head/head{}.png", assets, avatar.key));
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws the skins' portraits and the avatars.");
    std::string assets;
    app.add_option("assets", assets, "The asset folder")->required()->check(CLI::ExistingDirectory);
    // Returns from main by itself on bad arguments or a call for help.
    CLI11_PARSE(app, argc, argv);
    try {
        // Pictures saved before an error stay in the folder.
        DrawAll(assets);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
