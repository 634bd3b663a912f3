// What the game knows of the machine it runs on, and what it asks of it.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Filled in at start-up; tests set what they want to be true.
struct DeviceFacts {
    bool android = false;
    std::string dataFolder;      // Empty while nothing is kept between runs.
    std::optional<bool> online;  // Overrides what the network interfaces say.
};

enum class Orientation { Any, Portrait, Landscape };

// The game's wishes for its screen. A desktop window honours `neverSleep` and is always portrait at 60 frames a second.
struct DisplaySettings {
    int frameRate = 60;
    Orientation orientation = Orientation::Any;
    bool autorotate = false;
    bool neverSleep = false;
    int quality = 0;
};

namespace Device {

DeviceFacts& Facts();
DisplaySettings& Display();

// Whether a network other than loopback is up.
bool IsOnline();
// 32 hexadecimal digits, the same on every run on this machine.
std::string UniqueId();
// `name` under $XDG_DATA_HOME, or under ~/.local/share. Throws when the user has no home.
std::string UserDataFolder(const std::string& name);
// The folder that holds the running program.
std::string ProgramFolder();

// Asks the main loop to end after this frame.
void Quit(int status = 0);
// From now on SIGHUP, SIGINT and SIGTERM quit with status 0, so that the main loop ends and what there is gets saved.
// Called first thing, since the default would end the process at once. Lets through those signals that were held back.
void QuitOnSignals();
// The status of the first Quit, once there has been one.
std::optional<int> QuitStatus();

}  // namespace Device
}  // namespace engine
