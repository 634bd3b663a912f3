#include "services/sdk/contract/advertising.h"

namespace plurn {

void AdvertisingContract::ShowVideo(const std::string& sceneName, Success<>, Action<> fail) {
    SdkLog::Log("[BaseSdk] ShowVideo 空实现！sceneName：{} 触发失败回调", sceneName);
    Call(fail);
}

void AdvertisingContract::ShowInters(const std::string& scene, Action<> onClose) {
    SdkLog::Log("[BaseSdk] ShowInters  空实现！ sceneName：{}", scene);
    SdkLog::Log("[BaseSdk] ShowInters  触发onclose");
    Call(onClose);
}

void AdvertisingContract::ShowInterstitial(const std::string& sceneName, Action<> onShow, Action<> onClose) {
    SdkLog::Log("[BaseSdk] ShowInterstitial  空实现！ sceneName：{}", sceneName);
    SdkLog::Log("[BaseSdk] ShowInterstitial  触发onShow");
    Call(onShow);
    SdkLog::Log("[BaseSdk] ShowInterstitial  触发onclose");
    Call(onClose);
}

void AdvertisingContract::ShowBanner(BannerType bannerType) {
    SdkLog::Log("[BaseSdk] ShowBanner  空实现！ bannerType：{}", NameOf(bannerType));
}

void AdvertisingContract::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    SdkLog::Log("[BaseSdk] ShowCustomAdPos  空实现！ sceneId:{} pivot：{} pivotY:{} x:{} y:{}", sceneId, pivotX, pivotY,
                x, y);
}

}  // namespace plurn
