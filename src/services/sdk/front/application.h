// The front object's facts about the device and its services to the application as a whole.
#pragma once

#include "services/sdk/event.h"
#include "services/sdk/front/channel_link.h"

namespace plurn {

// Answers questions about the device and passes the application's requests to the channel. What
// happens without a channel differs from one operation to the next: those that only use `Forward`
// give an empty answer or do nothing, some ask `DeviceFacts` instead, and the customer service
// calls run `fail`. Check which kind an operation is before relying on its answer or waiting for
// its action.
class ApplicationFront : protected virtual ChannelLink {
public:
    // Carries whether the host has paused the game.
    static inline Event<bool> OnIOSPauseGameEvent;
    // Static, so the host's side can report a pause without having the front object at hand.
    static void InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent.Raise(isPause); }

    // The channel and the device.
    ChannelName GetChannelName() { return sdk ? sdk->GetChannelName() : ChannelName::Unknown; }
    DeviceType GetDeviceType() { return Forward(&BaseSdk::GetDeviceType); }
    // The missing channel is spelled out here because `Forward` would answer the enumerator whose
    // value is zero, whatever that one is called.
    NetworkType GetNetworkType() { return sdk ? sdk->GetNetworkType() : NetworkType::UnKnown; }
    std::string GetNetWorkCountryIso() { return Forward(&BaseSdk::GetNetWorkCountryIso); }
    // The device's id stands in both when there is no channel and when the channel answers an
    // empty id, so callers cannot tell the two sources apart.
    std::string GetSDKUserID() { return OrDeviceId(Forward(&BaseSdk::GetSDKUserID)); }
    std::string GetSdkUID() { return OrDeviceId(Forward(&BaseSdk::GetSdkUID)); }
    std::string GetDeviceUniqueID() { return OrDeviceId(Forward(&BaseSdk::GetDeviceUniqueID)); }
    // Without a channel the record is built from the device's id alone.
    DeviceInfo GetDeviceInfo() { return sdk ? sdk->GetDeviceInfo() : DeviceInfo{DeviceFacts::UniqueId()}; }
    engine::Vec2 GetMiniGameScreenSize() { return sdk ? sdk->GetMiniGameScreenSize() : DeviceFacts::ScreenSize(); }
    // Unlike the screen size above, this has no answer from the device: without a channel it is a
    // default `ScreenRect`, which must not be taken for the whole screen.
    ScreenRect GetSafeArea() { return Forward(&BaseSdk::GetSafeArea); }
    bool GetSpecialGameSwitch() { return Forward(&BaseSdk::GetSpecialGameSwitch); }
    // Without a channel neither action runs, in contrast to `OpenCustomerService`.
    void GetFeatureWhitelist(Success<Texts> success, Action<> fail) {
        Forward(&BaseSdk::GetFeatureWhitelist, success, fail);
    }

    // Notices. `ShowToast` answers the toast's number.
    int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    void PhoneVibrate(const std::string& type) { Forward(&BaseSdk::PhoneVibrate, type); }
    void PlayMiniGameBgm(const std::string& url) { Forward(&BaseSdk::PlayMiniGameBgm, url); }
    void StopMiniGameBgm() { Forward(&BaseSdk::StopMiniGameBgm); }

    // Leaving.
    bool HasExit() { return Forward(&BaseSdk::HasExit); }
    void Exit() { Forward(&BaseSdk::Exit); }
    bool IsSupportExitRetention() { return Forward(&BaseSdk::IsSupportExitRetention); }
    void PopUpExitRetention() { Forward(&BaseSdk::PopUpExitRetention); }

    // The store and updates.
    bool HasGameCounsel() { return Forward(&BaseSdk::HasGameCounsel); }
    void OpenReview() { Forward(&BaseSdk::OpenReview); }
    void OpenNativeReview() { Forward(&BaseSdk::OpenNativeReview); }
    void OpenStore(const std::string& pkm) { Forward(&BaseSdk::OpenStore, pkm); }
    bool IsAvailableNewVersion() { return Forward(&BaseSdk::IsAvailableNewVersion); }
    void StartUpdateNewVersion() { Forward(&BaseSdk::StartUpdateNewVersion); }

    // Customer service.
    bool HasCustomerService() { return Forward(&BaseSdk::HasCustomerService); }
    void OpenCustomerService(Success<> success, Action<> fail) {
        // `Forward` would leave both actions unused without a channel; calling `fail` lets the
        // caller finish.
        sdk ? sdk->OpenCustomerService(success, fail) : Call(fail);
    }
    bool HasCustomerServiceConversation() { return Forward(&BaseSdk::HasCustomerServiceConversation); }
    void OpenCustomerServiceConversation(Success<> success, Action<> fail) {
        sdk ? sdk->OpenCustomerServiceConversation(success, fail) : Call(fail);
    }

    // Privacy and the device's settings.
    bool IsSupportPrivacyBtn() { return Forward(&BaseSdk::IsSupportPrivacyBtn); }
    void ShowPrivacy() { Forward(&BaseSdk::ShowPrivacy); }
    bool IsEURegion() { return Forward(&BaseSdk::IsEURegion); }
    void OpenWifiSettings() { Forward(&BaseSdk::OpenWifiSettings); }
    void OpenPhoneSettings() { Forward(&BaseSdk::OpenPhoneSettings); }

    // Packaged assets and asset packs.
    Texts GetAAAndroidBundleFiles() { return sdk ? sdk->GetAAAndroidBundleFiles() : DeviceFacts::PackagedBundles(); }
    Texts GetAndroidAssetsFiles(const std::string& dir) {
        return sdk ? sdk->GetAndroidAssetsFiles(dir) : DeviceFacts::PackagedFiles(dir);
    }
    // `onDataReceived` is the only way back, and without a channel it is not called.
    void GetGameJson(const std::string& matchVersion, Action<std::string> onDataReceived) {
        Forward(&BaseSdk::GetGameJson, matchVersion, onDataReceived);
    }
    void RequestAssetDelivery(const std::string& packName, Action<std::string, std::string> action) {
        Forward(&BaseSdk::RequestAssetDelivery, packName, action);
    }
    // An empty path is also the answer when there is no channel, so test for it before opening
    // anything.
    std::string GetAssetPath(const std::string& packName) { return Forward(&BaseSdk::GetAssetPath, packName); }
    void RemovePack(const std::string& packName) { Forward(&BaseSdk::RemovePack, packName); }
    void CancelPack(const std::string& packName) { Forward(&BaseSdk::CancelPack, packName); }

private:
    // Only an empty id is replaced; any other text from the channel is passed on unchanged.
    static std::string OrDeviceId(const std::string& id) { return id.empty() ? DeviceFacts::UniqueId() : id; }
};

}  // namespace plurn
