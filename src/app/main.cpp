#include <CLI/CLI.hpp>
#include <random>

#include "app/boot.h"
#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/prefs.h"
#include "engine/platform/window.h"
#include "engine/platform/window_layout.h"

namespace {

using namespace engine;

int Play(const std::string& size, const std::string& dataFolder) {
    WindowOptions options{.title = "Ravlo", .iconAddress = "icon.png"};
    if (!size.empty()) options.size = ParseWindowSize(size);

    Assets::SetFolders({ravlo::AssetFolder()});
    ravlo::OpenDataFolder(dataFolder.empty() ? Device::UserDataFolder("ravlo") : dataFolder);
    Window window(options);
    Mixer::OpenDevice();
    Random::Seed(std::random_device()());
    ravlo::Boot();

    const int status = RunMainLoop(window);
    Prefs::Close();
    Mixer::Close();
    return status;
}

// Run before the libraries start up, the earliest that a program's own code can run, so that a signal in the tens of
// milliseconds until the window opens ends the game as well as a later one does.
[[gnu::section(".preinit_array"), gnu::used]] constexpr void (*QuitOnSignalsFirst)() = Device::QuitOnSignals;

}  // namespace

int main(int argc, char** argv) try {
    std::string size;
    std::string dataFolder;
    CLI::App app("Ravlo: eat, grow, and outlast every other dragon in the arena.", "ravlo");
    app.set_version_flag("--version", "Ravlo " RAVLO_VERSION, "Print the version and exit");
    app.add_option("--size", size, "The window's size, such as 540x960 (default: fits the desktop)")->type_name("WxH");
    app.add_option("--data-dir", dataFolder, "Where progress is saved (default: $XDG_DATA_HOME/ravlo)")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);
    return Play(size, dataFolder);
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
