#include "services/sdk/sdk_log.h"

#include <filesystem>

#include "engine/platform/device.h"

namespace plurn {
namespace {

bool HasMarker(const std::filesystem::path& folder) {
    std::error_code unreadable;
    return std::filesystem::exists(folder.lexically_normal().string() + "/plurnsdk_debug.bin", unreadable);
}

}  // namespace

void SdkLog::TryOpenDebugMode() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    if (!device.android) return;
    // Four levels above the app's own folder lies the device's shared storage, which a tester can reach.
    const std::filesystem::path dataFolder = device.dataFolder;
    if (!HasMarker(dataFolder / "../../../..") && !HasMarker(dataFolder)) return;
    engine::Log::Info("发现plurnsdk_debug.bin or plurnsdk_debug.txt 开启动态调试模式");
    LOG_MODE = true;
}

}  // namespace plurn
