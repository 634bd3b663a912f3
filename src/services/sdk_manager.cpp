#include "services/sdk_manager.h"

#include "engine/core/log.h"
#include "framework/util/tool.h"
#include "services/sdk/plurn_sdk.h"

namespace ravlo {
namespace {

using plurn::PlurnSdk;

constexpr const char* VideoPlacement = "advideo";
constexpr const char* InterstitialPlacement = "adinner";
constexpr const char* VibrationMilliseconds = "500";

Action FailureOf(const engine::Promise<bool>& step, std::string_view line) {
    return [step, line] {
        engine::Log::Warning("{}", line);
        step.Resolve(false);
    };
}

}  // namespace

engine::Task<> SDKManager::Init() {
    co_await InitSdk();
    co_await Login();
    InitConfig();
    InitChannel();
}

engine::Task<bool> SDKManager::InitSdk() {
    const engine::Promise<bool> started;
    PlurnSdk::Instance().InitSdk([started] { started.Resolve(true); }, FailureOf(started, "sdk初始化失败!"));
    return started.GetTask();
}

engine::Task<bool> SDKManager::Login() {
    const engine::Promise<bool> loggedIn;
    const auto success = [this, loggedIn] {
        IsInitFinish = true;
        loggedIn.Resolve(true);
    };
    PlurnSdk::Instance().Login(success, FailureOf(loggedIn, "sdk登录失败!"));
    return loggedIn.GetTask();
}

void SDKManager::InitChannel() { PlurnSdk::Instance().GetChannelName(); }

void SDKManager::ShowVideo(Action overcallback, Action failcallback, Action noVideo) {
    engine::Guarded(engine::Owner::Process(), [&] {
        PlurnSdk& sdk = PlurnSdk::Instance();
        if (sdk.GetVideoFlag()) return sdk.ShowVideo(VideoPlacement, overcallback, failcallback);
        engine::Log::Info("广告还未加载完毕!");
        plurn::Call(noVideo);
    });
}

void SDKManager::OpenVideo() { LastVideoTime = Tool::DateTimeToTimeStamp(DateTime::Now()); }

void SDKManager::SuccessVideo() { LastVideoSuccessTime = Tool::DateTimeToTimeStamp(DateTime::Now()); }

void SDKManager::ShowInner() {
    PlurnSdk& sdk = PlurnSdk::Instance();
    if (sdk.GetIntersFlag()) sdk.ShowInters(InterstitialPlacement, {});
}

void SDKManager::ShowInter() {
    engine::Guarded(engine::Owner::Process(), [this] { ShowInner(); });
}

void SDKManager::ShowBanner() { PlurnSdk::Instance().ShowBanner(plurn::BannerType::Bottom); }

void SDKManager::HideBanner() { PlurnSdk::Instance().HideBanner(); }

void SDKManager::Vibrate(std::string_view /*vibrateShortType*/) {
    if (settingsModel.VibrateStatus()) PlurnSdk::Instance().PhoneVibrate(VibrationMilliseconds);
}

bool SDKManager::CheckChannel(std::string_view type) {
    return type == "HasMoreGame" && PlurnSdk::Instance().HasMoreGame();
}

void SDKManager::TriggerSDK(std::string_view type) {
    if (type == "OpenMoreGame") PlurnSdk::Instance().OpenMoreGame();
}

void SDKManager::Event(std::string_view eventName, const EventValues& /*properties*/) {
    engine::Log::Info("{}", eventName);
}

}  // namespace ravlo
