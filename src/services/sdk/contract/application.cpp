/*
 * Holds the defaults that ask the engine's device or the toast GUI for a working answer, and the
 * one for the channel's name, which has nothing to ask.
 */
#include "services/sdk/contract/application.h"

#include "engine/platform/device.h"
#include "services/sdk/toast/toast_gui.h"

namespace plurn {

ChannelName ApplicationContract::GetChannelName() {
    SdkLog::Log("[BaseSdk] GetChannelName 未实现！  默认返回:Unknown");
    return ChannelName::Unknown;
}

DeviceType ApplicationContract::GetDeviceType() {
    // Only Android is told apart; any other system gives UnKnown.
    const DeviceType type = engine::Device::Facts().android ? DeviceType::Android : DeviceType::UnKnown;
    SdkLog::Log("[BaseSdk] GetDeviceType result：{}", NameOf(type));
    return type;
}

NetworkType ApplicationContract::GetNetworkType() {
    // Offline is answered at once and leaves no log line. Online, the kind stays open, so Wi-Fi
    // and 4G both give UnKnown.
    if (!engine::Device::IsOnline()) return NetworkType::NO;
    SdkLog::Log("[BaseSdk] GetNetworkType result：{}", NameOf(NetworkType::UnKnown));
    return NetworkType::UnKnown;
}

engine::Vec2 ApplicationContract::GetMiniGameScreenSize() {
    const engine::Vec2 size = DeviceFacts::ScreenSize();
    SdkLog::Log("[BaseSdk] GetMiniGameScreenSize result：({}, {})", size.x, size.y);
    return size;
}

int ApplicationContract::ShowToast(const std::string& text, bool /*blocksRaycasts*/, float duration) {
    SdkLog::Log("[BaseSdk] ShowToast text:{} duration:{}", text, duration);
    // blocksRaycasts has no effect here; the number that the toast GUI gives is passed on.
    return ToastGUI::Instance().ShowToast(text, duration);
}

void ApplicationContract::Exit() {
    // Logged first, since Quit may end the app before a later line is written.
    SdkLog::Log("[BaseSdk] Exit 默认调用:Quit()");
    engine::Device::Quit();
}

}  // namespace plurn
