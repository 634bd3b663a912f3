// The Brelt channel: an adapter from the channel contract to the publisher's ad, payment and login library.
#pragma once

#include "services/sdk/base_sdk.h"
#include "services/sdk/listeners/action_handler.h"

namespace plurn {

class BreltSdk final : public BaseSdk {
public:
    void OnCreate() override;
    void InitSdk(Success<> success, Action<> fail) override;

    // Succeeds at once: the publisher's login guards nothing, and the game's start does not wait for it.
    void Login(Success<> success, Action<> fail) override;
    void OnLoginResult(bool result);
    void OnLoginOut();

    bool HasVideo() override;
    void ShowVideo(const std::string& sceneName, Success<> success, Action<> fail) override;
    bool HasInters() override;
    void ShowInters(const std::string& scene, Action<> onClose) override;
    void ShowBanner(BannerType bannerType) override;
    void HideBanner() override;
    bool HasBigNative() override;
    void ShowBigNative(const std::string& scene) override;
    void HideBigNative() override;
    void ShowFloatIconAd(float posX, float posY) override;
    void HideFloatIcon() override;

    bool IsSupportExitRetention() override;
    void PopUpExitRetention() override;
    bool HasExit() override;
    void Exit() override;

    ChannelName GetChannelName() override;
    bool HasGameCounsel() override;
    bool HasMoreGame() override;
    void OpenMoreGame() override;
    bool GetSpecialGameSwitch() override;

    void Pay(int price, const std::string& productId, const std::string& productName,
             const std::string& productDesc) override;
    void OnPayCallback(int code, const std::string& productId, const std::string& orderId);
    bool CanGift() override;
    void Gift(const std::string& giftCode) override;
    void OnGiftCallBack(int propNumber, const std::string& propType, const std::string& msg);

    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
    void TrackUserProperty(const KVItems& items) override;

private:
    ActionHandler<> loginSuccess, loginFail;
};

}  // namespace plurn
