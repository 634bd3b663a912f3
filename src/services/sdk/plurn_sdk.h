// The front object: the one way into the multi-channel SDK. It builds the channel that this build is configured for and
// forwards to it. The operations are grouped by family under front/.
#pragma once

#include "engine/scene/component.h"
#include "services/sdk/config/app_config.h"
#include "services/sdk/front/advertising.h"
#include "services/sdk/front/analytics.h"
#include "services/sdk/front/application.h"
#include "services/sdk/front/archive.h"
#include "services/sdk/front/commerce.h"
#include "services/sdk/front/network.h"
#include "services/sdk/front/promotion.h"
#include "services/sdk/front/social.h"

namespace plurn {

class PlurnSdk final : public engine::Component,
                       public SdkLog,
                       public AdvertisingFront,
                       public AnalyticsFront,
                       public ApplicationFront,
                       public ArchiveFront,
                       public CommerceFront,
                       public NetworkFront,
                       public PromotionFront,
                       public SocialFront {
public:
    static constexpr const char* PAY_RESULT_CLASS_NAME = "Plurn.PlurnSdkPayResult";
    static constexpr const char* GIFT_RESULT_CLASS_NAME = "Plurn.PlurnSdkGiftResult";
    static constexpr bool IsDevelopment = false;

    // Created, with its channel, on first use.
    static PlurnSdk& Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }
    // The next `Instance` builds a second front object; the first stays in the scene.
    static void SetInstanceNull() { instance = nullptr; }

    static AppChannel Channel() { return AppConfig::CHANNEL(); }
    // Such as "1.0.0.230830_a_release".
    static std::string GetVersionCode();

    void InitSdk(Success<> success, Action<> fail) { Forward(&BaseSdk::InitSdk, success, fail); }
    void Login(Success<> success, Action<> fail) { Forward(&BaseSdk::Login, success, fail); }
    void LoginGoogle(Success<std::string, std::string> success, Action<> fail) {
        Forward(&BaseSdk::LoginGoogle, success, fail);
    }

    // `complete` runs once: with the channel's answer, or with the empty text after `timeOut` seconds.
    void RequestRemoteConfig(Action<std::string> complete, float timeOut);

    // Both wait for so many seconds of game time, across changes of scene.
    void WaitTo(float time, Action<> callback);
    void StartDelayedCallback(float delay, Action<> callback);

    // Hooks for development builds; this one has no work for them.
    void Build() {}
    void InitializePayResultCallBackInEditor() {}
    void InitializeGiftResultCallBackInEditor() {}

private:
    void Init();
    void BuildSdkInstance();

    static inline engine::Handle<PlurnSdk> instance;
};

struct SdkToast {
    static int Toast(const std::string& text, bool blocksRaycasts, float duration) {
        return PlurnSdk::Instance().ShowToast(text, blocksRaycasts, duration);
    }
};

}  // namespace plurn
