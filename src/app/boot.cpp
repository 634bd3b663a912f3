/*
 * Starts the game in a fixed order: component types are registered and the services host is
 * installed before the first scene begins to load.
 */
#include "app/boot.h"

#include <cstdlib>
#include <filesystem>

#include "engine/components.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "framework/components.h"
#include "modes/components.h"
#include "services/components.h"
#include "services/services_host.h"
#include "snake/components.h"
#include "ui/components.h"

namespace ravlo {
namespace {

using namespace engine;

// The name is taken by value, since a coroutine keeps its own copy of it, while a reference could
// dangle once Boot has returned. Boot drops the task, so a failure has to be handled in here.
Task<> LoadFirstScene(std::string scene) {
    try {
        co_await Scene::Load(scene);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Device::Quit(EXIT_FAILURE);
    }
}

}  // namespace

std::string AssetFolder() {
    // A program folder of /usr/bin gives /usr/share/ravlo/assets.
    const auto folder = std::filesystem::path(Device::ProgramFolder()).parent_path() / "share/ravlo/assets";
    if (!is_directory(folder)) throw Error("the game's assets are missing from {}", folder.string());
    return canonical(folder);
}

void OpenDataFolder(const std::string& folder) {
    Prefs::Open(folder);
    // Made absolute, so that a later change of the working directory does not move it.
    Device::Facts().dataFolder = std::filesystem::absolute(folder);
}

void Assemble() {
    RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterServicesComponents();
    RegisterSnakeComponents();
    RegisterModesComponents();
    RegisterUiComponents();
    Host::Install(std::make_unique<ServicesHost>());
}

void Boot(const std::string& scene) {
    Assemble();
    LoadFirstScene(scene);
}

}  // namespace ravlo
