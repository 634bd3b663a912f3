// What a channel knows of the device, and what it may do for the application as a whole.
#pragma once

#include "engine/core/math.h"
#include "services/sdk/contract/default.h"
#include "services/sdk/enums.h"
#include "services/sdk/platform/device_facts.h"

namespace plurn {

// Lets the application call a channel without first checking its platform: a question gets a
// device fact or a constant, a command is mostly logged and dropped, and a request with a fail
// callback is told of the failure. Support queries such as HasCustomerService answer false, so a
// caller should ask them before the matching command. Exit and ShowToast are different, since they
// do real work by default. A channel that overrides a command should override its query too, or
// the two will disagree.
class ApplicationContract {
public:
    virtual ~ApplicationContract() = default;

    // The channel and the device.
    virtual ChannelName GetChannelName();
    virtual DeviceType GetDeviceType();
    virtual NetworkType GetNetworkType();
    virtual std::string GetNetWorkCountryIso() { return Default(__func__).Answer("unknown"); }
    // This, GetSdkUID and GetDeviceUniqueID return the same device id by default, so it identifies
    // the device and not an account.
    virtual std::string GetSDKUserID() { return Default(__func__).Answer(DeviceFacts::UniqueId()); }
    virtual std::string GetSdkUID() { return Default(__func__).Answer(DeviceFacts::UniqueId()); }
    virtual std::string GetDeviceUniqueID() { return Default(__func__).Answer(DeviceFacts::UniqueId()); }
    virtual DeviceInfo GetDeviceInfo() { return Default(__func__).Answer(DeviceInfo{DeviceFacts::UniqueId()}); }
    virtual engine::Vec2 GetMiniGameScreenSize();
    virtual ScreenRect GetSafeArea() { return Default(__func__).Answer(DeviceFacts::SafeArea()); }
    virtual bool GetSpecialGameSwitch() { return Default(__func__).False(); }
    // The success callback has no name because it is not used: the default goes straight to fail,
    // which gets no reason.
    virtual void GetFeatureWhitelist(Success<Texts>, Action<> fail) { Default(__func__).Fail(fail); }

    // Notices.
    virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    // Writes to the log directly, so the line reads Vibrate and leaves out the type.
    virtual void PhoneVibrate(const std::string& /*type*/) { SdkLog::Log("[BaseSdk] Vibrate 空实现!"); }
    virtual void PlayMiniGameBgm(const std::string& url) { Default(__func__, url).Ignore(); }
    virtual void StopMiniGameBgm() { Default(__func__).Ignore(); }

    // Leaving.
    virtual bool HasExit() { return Default(__func__).Answer(true); }
    // HasExit can answer true by default because this method works without a channel's help.
    virtual void Exit();
    virtual bool IsSupportExitRetention() { return Default(__func__).False(); }
    virtual void PopUpExitRetention() { Default(__func__).Ignore(); }

    // The store and updates.
    virtual bool HasGameCounsel() { return Default(__func__).False(); }
    virtual void OpenReview() { Default(__func__).Ignore(); }
    virtual void OpenNativeReview() { Default(__func__).Ignore(); }
    virtual void OpenStore(const std::string& pkm) { Default(__func__, pkm).Ignore(); }
    virtual bool IsAvailableNewVersion() { return Default(__func__).False(); }
    virtual void StartUpdateNewVersion() { Default(__func__).Ignore(); }

    // Customer service.
    virtual bool HasCustomerService() { return Default(__func__).False(); }
    virtual void OpenCustomerService(Success<>, Action<> fail) { Default(__func__).Fail(fail); }
    virtual bool HasCustomerServiceConversation() { return Default(__func__).False(); }
    virtual void OpenCustomerServiceConversation(Success<>, Action<> fail) { Default(__func__).Fail(fail); }

    // Privacy and the device's settings.
    virtual bool IsSupportPrivacyBtn() { return Default(__func__).False(); }
    virtual void ShowPrivacy() { Default(__func__).Ignore(); }
    virtual bool IsEURegion() { return Default(__func__).False(); }
    virtual void OpenWifiSettings() { Default(__func__).Ignore(); }
    virtual void OpenPhoneSettings() { Default(__func__).Ignore(); }

    // Packaged assets and asset packs.
    virtual Texts GetAAAndroidBundleFiles() { return DeviceFacts::PackagedBundles(); }
    // Like GetAAAndroidBundleFiles, this returns the device's listing without a log line of its
    // own.
    virtual Texts GetAndroidAssetsFiles(const std::string& dir) { return DeviceFacts::PackagedFiles(dir); }
    // Only logs: onDataReceived is not called, so a caller must not wait for it before going on.
    virtual void GetGameJson(const std::string& matchVersion, Action<std::string> /*onDataReceived*/) {
        Default(__func__, matchVersion).Ignore();
    }
    // Unlike GetGameJson, this calls action although nothing was delivered, so a caller that waits
    // for it can go on.
    virtual void RequestAssetDelivery(const std::string& packName, Action<std::string, std::string> action) {
        Default(__func__, packName).Complete(action, "", "");
    }
    virtual std::string GetAssetPath(const std::string& packName) { return Default(__func__, packName).Answer(""); }
    virtual void RemovePack(const std::string& packName) { Default(__func__, packName).Ignore(); }
    virtual void CancelPack(const std::string& packName) { Default(__func__, packName).Ignore(); }
};

}  // namespace plurn
