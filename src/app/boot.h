// Puts the layers together and starts the game, for the program, for ravlo-drive and for tests alike.
#pragma once

#include <string>

namespace ravlo {

inline constexpr const char* MainScene = "Scenes/MainScene";

// The assets that belong to the running program, in a build tree or installed. Throws when they are not there.
std::string AssetFolder();

// Reads the saved data from `folder` and saves there from now on. Throws when another game is using it.
void OpenDataFolder(const std::string& folder);

// Makes every component known and connects the framework to the services.
void Assemble();

// Assembles, and loads `scene` in the frames that follow. If that fails, it says why and quits with status 1.
void Boot(const std::string& scene = MainScene);

}  // namespace ravlo
