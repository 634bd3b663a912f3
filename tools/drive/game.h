// The game as a script sees it: it runs frame by frame, with no window, and stops at the first error in its log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/monkey.h"
#include "engine/core/math.h"

namespace engine {
class Renderer;
}

namespace ravlo::drive {

struct Setup {
    uint64_t seed = 1;
    int64_t clockMs = 0;
    engine::IVec2 size{540, 960};
    std::string dataFolder;                 // Empty: nothing is saved.
    std::vector<std::string> assetFolders;  // Searched in order, before the game's own.
    std::string scriptFolder;
};

class Game {
public:
    explicit Game(Setup setup);
    ~Game();

    // These two count only before the boot.
    void AddAssetFolder(const std::string& folder);
    void StartIn(std::string scene);
    // Does nothing the second time.
    void Boot();

    void RunFrame();
    void RunFor(double seconds);
    // Answers false when `holds` is still false after that much game time.
    bool RunUntil(const std::function<bool()>& holds, double seconds);

    // Errors that contain `text` no longer end the run.
    void Allow(std::string text) { allowedErrors.push_back(std::move(text)); }
    // Throws the first error logged so far.
    void ThrowLoggedError() const;
    bool HasLogged(std::string_view text) const;

    // Draws the present frame. The first call sets up the graphics, so scripts that never draw need none.
    engine::Renderer& Draw();

    // Runs before every frame while it is set; this is where a bot posts its input.
    std::function<void()> player;
    MonkeyMemory monkey;
    // Where the script's pointer is, in screen points.
    engine::Vec2 pointer{0};

private:
    struct Graphics;

    void Hear(bool isError, std::string_view line);
    void RequireNotBooted() const;

    Setup setup;
    std::string firstScene;
    bool booted = false;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> log;
    std::optional<std::string> firstError;
    std::unique_ptr<Graphics> graphics;
};

// What one line of a script does.
using Instruction = std::function<void(Game&)>;

}  // namespace ravlo::drive
