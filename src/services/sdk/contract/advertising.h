// The advertising that a channel may offer. By default no ad is ever ready.
#pragma once

#include "services/sdk/contract/default.h"
#include "services/sdk/enums.h"

namespace plurn {

class AdvertisingContract {
public:
    virtual ~AdvertisingContract() = default;

    // Rewarded ads. Exactly one of the two actions runs, once: `success` only when the reward was earned.
    virtual bool HasVideo() { return Default(__func__).False(); }
    virtual void ShowVideo(const std::string& sceneName, Success<> success, Action<> fail);
    virtual bool IsClickTriggerVideo() { return Default(__func__).False(); }
    virtual bool HasRewardInters() { return Default(__func__).False(); }
    virtual void ShowRewardInters(const std::string& scene, Success<>, Action<> fail) {
        Default(__func__, scene).Fail(fail);
    }

    // Interstitials.
    virtual bool HasInters() { return Default(__func__).False(); }
    virtual void ShowInters(const std::string& scene, Action<> onClose);
    virtual void ShowInterstitial(const std::string& sceneName, Action<> onShow, Action<> onClose);

    // Banners.
    virtual void ShowBanner(BannerType bannerType);
    virtual void HideBanner() { SdkLog::Log("[BaseSdk] HideBanner  空实现！"); }
    virtual bool GetNavigateBoxBannerFlag() { return Default(__func__).False(); }
    virtual void ShowNavigateBoxBanner(const std::string& scene) { Default(__func__, scene).Ignore(); }
    virtual void HideNavigateBoxBanner() { Default(__func__).Ignore(); }

    // Native ads.
    virtual bool HasNative() { return Default(__func__).False(); }
    virtual void ShowNativeAd(const std::string& scene) { Default(__func__, scene).Ignore(); }
    virtual void HideNative() { Default(__func__).Ignore(); }
    virtual bool HasBigNative() { return Default(__func__).False(); }
    virtual void ShowBigNative(const std::string& scene) { Default(__func__, scene).Ignore(); }
    virtual void HideBigNative() { Default(__func__).Ignore(); }

    // Icons.
    virtual void ShowFloatIconAd(float posX, float posY) { Default(__func__, posX, posY).Ignore(); }
    virtual void HideFloatIcon() { Default(__func__).Ignore(); }
    virtual bool GetNativeIconFlag() { return Default(__func__).False(); }
    virtual void ShowNativeIcon(const std::string& scene, float x, float y) { Default(__func__, scene, x, y).Ignore(); }
    virtual void HideNativeIcon() { Default(__func__).Ignore(); }
    virtual bool GetNativeIcon2Flag() { return Default(__func__).False(); }
    virtual void ShowNativeIcon2(const std::string& scene, float x, float y) {
        Default(__func__, scene, x, y).Ignore();
    }
    virtual void HideNativeIcon2() { Default(__func__).Ignore(); }

    // Ads that the game places itself.
    virtual void ShowCustomAd(int type, float x, float y) { Default(__func__, type, x, y).Ignore(); }
    virtual void HideCustomAd(int type) { Default(__func__, type).Ignore(); }
    virtual void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    virtual void HideCustomAdPos(const std::string& sceneId) { Default(__func__, sceneId).Ignore(); }
    virtual bool GetPatchAdFlag() { return Default(__func__).False(); }
    // The rectangle is in fractions of the screen.
    virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
        Default(__func__, scene, NameOf(type), x, y, width, height).Ignore();
    }
    virtual void HidePatchAd() { Default(__func__).Ignore(); }

    // Templates and blocks.
    virtual bool GetTemplateAdFlag() { return Default(__func__).False(); }
    virtual void ShowTemplateAd(const std::string& scene) { Default(__func__, scene).Ignore(); }
    virtual void HideTemplateAd() { Default(__func__).Ignore(); }
    virtual bool GetBlockFlag() { return Default(__func__).False(); }
    virtual void ShowBlock(const std::string& scene) { Default(__func__, scene).Ignore(); }
    virtual void HideBlock() { Default(__func__).Ignore(); }

    virtual void SetADLoadingState(bool isOn) { Default(__func__, isOn).Ignore(); }
};

}  // namespace plurn
