// The front object's advertising, with the relays for channels that report a result later.
#pragma once

#include "services/sdk/event.h"
#include "services/sdk/front/channel_link.h"

namespace plurn {

// Hands the game's ad requests on to the channel. The one-line operations go through `Forward`, so
// without a channel a flag answers false and a show or hide does nothing. Results come back in two
// ways: the actions of `ShowRewardInters` travel with the call, while the private slots keep a
// request's actions here until its outcome is reported. The virtual base gives a class that
// combines several such fronts a single `ChannelLink`, so that they all speak to the same channel.
class AdvertisingFront : protected virtual ChannelLink {
public:
    // Raised after a video's success has come through the relay.
    static inline Event<> OnVideoRewardSuccessEvent;

    // Rewarded ads.
    bool GetVideoFlag() { return Forward(&BaseSdk::HasVideo); }
    void ShowVideo(const std::string& sceneName, Success<> success, Action<> fail);
    bool IsClickTriggerVideo() { return Forward(&BaseSdk::IsClickTriggerVideo); }
    // A second name for one answer. It goes through `HasRewardInters`, so a change there reaches
    // both.
    bool GetRewardIntersFlag() { return HasRewardInters(); }
    bool HasRewardInters() { return Forward(&BaseSdk::HasRewardInters); }
    // Both actions go to the channel as they are and are not kept here. Without a channel neither
    // runs, so the game must not wait for one of them.
    void ShowRewardInters(const std::string& sceneName, Success<> success, Action<> fail) {
        Forward(&BaseSdk::ShowRewardInters, sceneName, success, fail);
    }

    // Interstitials.
    bool GetIntersFlag() { return Forward(&BaseSdk::HasInters); }
    void ShowInters(const std::string& sceneName, Action<> onClose);
    void ShowInterstitial(const std::string& sceneName, Action<> onShow, Action<> onClose);

    // The relays. They run the actions of the latest request, as often as they are called.
    void OnRewardVideoCallBack(bool success) { success ? InvokeVideoSuccess() : InvokeVideoFail(); }
    // `OnRewardVideoCallBack(true)` ends here too. A channel may report by either route, but
    // reporting one success by both would run the action twice.
    void InvokeVideoSuccess();
    void InvokeVideoFail();
    void OnExtraCallBack(CallBackCode code, const std::string& data);

    // Banners.
    void ShowBanner(BannerType bannerType) { Forward(&BaseSdk::ShowBanner, bannerType); }
    void HideBanner() { Forward(&BaseSdk::HideBanner); }
    bool GetNavigateBoxBannerFlag() { return Forward(&BaseSdk::GetNavigateBoxBannerFlag); }
    void ShowNavigateBoxBanner(const std::string& scene) { Forward(&BaseSdk::ShowNavigateBoxBanner, scene); }
    void HideNavigateBoxBanner() { Forward(&BaseSdk::HideNavigateBoxBanner); }

    // Native ads.
    bool GetNativeFlag() { return Forward(&BaseSdk::HasNative); }
    void ShowNativeAd(const std::string& scene) { Forward(&BaseSdk::ShowNativeAd, scene); }
    void HideNative() { Forward(&BaseSdk::HideNative); }
    bool GetBigNativeFlag() { return Forward(&BaseSdk::HasBigNative); }
    // The default is filled in here, so the channel sees the scene "unknown" rather than an empty
    // name.
    void ShowBigNative(const std::string& scene = "unknown") { Forward(&BaseSdk::ShowBigNative, scene); }
    void HideBigNative() { Forward(&BaseSdk::HideBigNative); }

    // Icons.
    void ShowFloatIconAd(float posX, float posY) { Forward(&BaseSdk::ShowFloatIconAd, posX, posY); }
    void HideFloatIcon() { Forward(&BaseSdk::HideFloatIcon); }
    bool GetNativeIconFlag() { return Forward(&BaseSdk::GetNativeIconFlag); }
    void ShowNativeIcon(const std::string& scene, float x, float y) { Forward(&BaseSdk::ShowNativeIcon, scene, x, y); }
    void HideNativeIcon() { Forward(&BaseSdk::HideNativeIcon); }
    bool GetNativeIcon2Flag() { return Forward(&BaseSdk::GetNativeIcon2Flag); }
    void ShowNativeIcon2(const std::string& scene, float x, float y) {
        Forward(&BaseSdk::ShowNativeIcon2, scene, x, y);
    }
    void HideNativeIcon2() { Forward(&BaseSdk::HideNativeIcon2); }

    // Ads that the game places itself.
    void ShowCustomAd(int type, float x, float y) { Forward(&BaseSdk::ShowCustomAd, type, x, y); }
    void HideCustomAd(int type) { Forward(&BaseSdk::HideCustomAd, type); }
    // Told apart from the next overload by the number of arguments: two pivot numbers make five, a
    // `PivotType` makes four.
    void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
        Forward(&BaseSdk::ShowCustomAdPos, sceneId, pivotX, pivotY, x, y);
    }
    // Throws for a pivot outside the enumeration.
    void ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y);
    // The id is all that the channel receives to tell which ad is meant.
    void HideCustomAdPos(const std::string& sceneId) { Forward(&BaseSdk::HideCustomAdPos, sceneId); }
    bool GetPatchAdFlag() { return Forward(&BaseSdk::GetPatchAdFlag); }
    void ShowPatchAd(const std::string& scene, PatchAdType type, float x, float y, float width, float height) {
        Forward(&BaseSdk::ShowPatchAd, scene, type, x, y, width, height);
    }
    void HidePatchAd() { Forward(&BaseSdk::HidePatchAd); }

    // Templates and blocks.
    bool GetTemplateAdFlag() { return Forward(&BaseSdk::GetTemplateAdFlag); }
    void ShowTemplateAd(const std::string& scene) { Forward(&BaseSdk::ShowTemplateAd, scene); }
    void HideTemplateAd() { Forward(&BaseSdk::HideTemplateAd); }
    bool GetBlockFlag() { return Forward(&BaseSdk::GetBlockFlag); }
    void ShowBlock(const std::string& scene) { Forward(&BaseSdk::ShowBlock, scene); }
    void HideBlock() { Forward(&BaseSdk::HideBlock); }

    void SetADLoadingState(bool isOn) { Forward(&BaseSdk::SetADLoadingState, isOn); }

    // Older names of three flags; each call says so in the log.
    bool HasVideo();
    // `GetIntersFlag` asks the channel's `HasInters` without a line in the log.
    bool HasInters();
    bool HasBigNative();

private:
    // One slot for each outcome and no queue: if a second video is asked for before the first has
    // reported, only the later request's actions are left to run.
    Action<> videoSuccess, videoFail;
    Action<> interOnShow, intersClose;
};

}  // namespace plurn
