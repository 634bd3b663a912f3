/*
 * Runs the game under a script's control, with simulated time and a seeded random stream. Settings
 * are gathered first, Boot applies them once, and from then on time passes only through RunFrame,
 * on which the other ways of waiting are built. Log lines arrive through a listener, and an error
 * among them is thrown after the frame that caused it.
 */
#include "drive/game.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "app/boot.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace ravlo::drive {

using namespace engine;

namespace {

constexpr double BootPatienceSeconds = 1;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

struct Game::Graphics {
    // Declared before the renderer, so it is created first and destroyed last.
    OffscreenContext context;
    Renderer renderer;
};

// Members are initialised in the order of their declaration, so the seed is read before the setup
// is moved. Inverting it gives the monkey a seed that differs from the game's.
Game::Game(Setup given) : monkey{RandomStream(~given.seed)}, setup(std::move(given)), firstScene(MainScene) {
    Log::SetListener([this](Log::Level level, std::string_view line) { Hear(level == Log::Level::Error, line); });
    Random::Seed(setup.seed);
    Clock::Simulate(setup.clockMs);
    Screen::SetSize(setup.size);
    Device::Facts().online = true;
    if (!setup.dataFolder.empty()) OpenDataFolder(setup.dataFolder);
}

// The listener holds this object's address, so it must not outlive it.
Game::~Game() { Log::SetListener({}); }

void Game::AddAssetFolder(const std::string& folder) {
    RequireNotBooted();
    // A relative folder starts from the script's folder; an absolute one replaces it.
    const auto path = std::filesystem::path(setup.scriptFolder) / folder;
    if (!is_directory(path)) throw Error("there is no folder {}", path.string());
    setup.assetFolders.push_back(path);
}

void Game::StartIn(std::string scene) {
    RequireNotBooted();
    firstScene = std::move(scene);
}

void Game::RequireNotBooted() const {
    if (booted) throw Error("the game has booted already");
}

void Game::Boot() {
    if (std::exchange(booted, true)) return;
    // Added last, so that the folders of the script are searched before it.
    setup.assetFolders.push_back(AssetFolder());
    Assets::SetFolders(setup.assetFolders);
    ravlo::Boot(firstScene);
    RunUntil([] { return !Scene::Name().empty(); }, BootPatienceSeconds);
}

void Game::RunFrame() {
    // The player goes first, so the input it posts is there for this very frame.
    if (player) player();
    engine::RunFrame();
    ThrowLoggedError();
}

void Game::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Game::RunUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before each frame and once more after the last, so zero seconds
    // still gives it one chance.
    for (double frames = std::round(seconds * Time::FramesPerSecond); !holds(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Game::Hear(bool isError, std::string_view line) {
    log.emplace_back(line);
    if (!isError || firstError) return;
    // Only the first error that is not allowed is kept. Allowing a text later does not clear it.
    if (std::ranges::none_of(allowedErrors, [&](const auto& text) { return Contains(line, text); })) firstError = line;
}

void Game::ThrowLoggedError() const {
    if (firstError) throw Error("the game logged an error: {}", *firstError);
}

bool Game::HasLogged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const auto& line) { return Contains(line, text); });
}

Renderer& Game::Draw() {
    if (!graphics) graphics = std::make_unique<Graphics>();
    graphics->renderer.Draw();
    return graphics->renderer;
}

}  // namespace ravlo::drive
