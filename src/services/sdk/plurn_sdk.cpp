/*
 * Builds the front object together with its channel, and serves the calls that need more than
 * forwarding. The first `Instance` call creates the object, and `Init` then finds the configured
 * channel's binding and creates the bound class by name. `DemoSdk` takes its place when there is
 * no binding or no such class. Timed calls all go through `WaitTo`.
 */
#include "services/sdk/plurn_sdk.h"

#include <cctype>
#include <mutex>

#include "engine/motion/tween.h"
#include "framework/util/kept_instance.h"
#include "services/sdk/channels/demo_sdk.h"
#include "services/sdk/config/sdk_bindings.h"
#include "services/sdk/listeners/action_handler.h"

namespace plurn {
namespace {

// Null when this build has no channel class of that name.
std::shared_ptr<BaseSdk> CreateChannel(const char* className) {
    const ClassRegistry::Factory type = ClassRegistry::GetTypeByFullName(className);
    if (!type) return nullptr;
    engine::Log::Info("[PLURN_ENGINE_TOOL] 构建sdk实例 {}", className);
    // The cast gives null when the registered class is not a `BaseSdk`, and the caller treats that
    // like a missing class.
    return std::dynamic_pointer_cast<BaseSdk>(type());
}

std::shared_ptr<BaskSdkListener> CreateListener() {
    auto pay = ClassRegistry::CreateInstance<IOnPayResult>(PlurnSdk::PAY_RESULT_CLASS_NAME);
    auto gift = ClassRegistry::CreateInstance<IOnGiftResult>(PlurnSdk::GIFT_RESULT_CLASS_NAME);
    return std::make_shared<BaskSdkListener>(pay, gift);
}

std::string LowerCase(std::string text) {
    // `std::tolower` is undefined for most negative arguments, and a plain `char` may be negative,
    // hence the cast to unsigned first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

PlurnSdk& PlurnSdk::Instance() {
    // Recursive, because a channel may ask for the front object while it is being built.
    static std::recursive_mutex creation;
    const std::lock_guard lock(creation);
    if (!instance) {
        // Set before `Init` runs, so that a channel which calls `Instance` while it is being built
        // gets this object. Otherwise the nested call would find no instance and create another.
        instance = ravlo::CreateKept<PlurnSdk>("PlurnSdk");
        instance->Init();
    }
    return *instance;
}

void PlurnSdk::Init() {
    if (UseLocalHostCloudArchiveServer()) StartLocalArchive();
    engine::Log::Info("[PlurnSdk] Channel:{}", NameOf(Channel()));
    TryOpenDebugMode();
    BuildSdkInstance();
}

void PlurnSdk::BuildSdkInstance() {
    if (const SDKBindingItem* binding = FindBinding(Channel())) {
        const auto listener = CreateListener();
        sdk = CreateChannel(binding->ClassFullName);
        // `sdk` is already stored here, so calls that come back through the front object during
        // `OnCreate` find the channel.
        if (sdk) return sdk->OnCreate(listener);
        engine::Log::Error("This build has no channel class {}; using DemoSdk", binding->ClassFullName);
    } else {
        engine::Log::Error("未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", NameOf(Channel()));
    }
    sdk = std::make_shared<DemoSdk>();
    // The fallback gets no listener, unlike a bound channel, so its `OnCreate` has to accept null.
    sdk->OnCreate(nullptr);
}

std::string PlurnSdk::GetVersionCode() {
    const SDKBindingItem* binding = FindBinding(Channel());
    // Version 1.0.0, build time 230830, abbreviation "a" and a build type named Release give
    // "1.0.0.230830_a_release".
    std::string code =
        fmt::format("{}.{}_{}_{}", AppConfig::VERSION(), AppConfig::BUILD_DATE_TIME(),
                    binding ? binding->Abbreviation : "unknown", LowerCase(NameOf(AppConfig::BUILD_TYPE())));
    Log("[SDK调用成功] GetVersionCode result：{}", code);
    return code;
}

void PlurnSdk::RequestRemoteConfig(Action<std::string> complete, float timeOut) {
    // `sdk` is null until the channel's constructor has returned, so a request made from there is
    // answered at once with the empty text.
    if (!sdk) return Call(complete, "");
    // Shared by the channel's answer and the timer, whichever outlives the other. The first to
    // arrive completes the request.
    const auto once = std::make_shared<ActionHandler<std::string>>(complete);
    sdk->RequestRemoteConfig([once](const std::string& answer) { once->Invoke(answer, true); });
    WaitTo(timeOut, [once] { once->Invoke("", true); });
}

void PlurnSdk::WaitTo(float time, Action<> callback) {
    engine::Tween::After(this, time, [callback] { Call(callback); });
}

void PlurnSdk::StartDelayedCallback(float delay, Action<> callback) {
    // An empty callback ends here, and no timer is started.
    if (!callback) return Log("Callback is null. No action will be executed.");
    WaitTo(delay, callback);
}

}  // namespace plurn
