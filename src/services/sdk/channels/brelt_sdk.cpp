#include "services/sdk/channels/brelt_sdk.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "services/sdk/listeners/ad_listener.h"
#include "services/sdk/platform/activity.h"
#include "services/sdk/platform/publisher.h"

namespace plurn {
namespace {

namespace Log = engine::Log;

constexpr int PaySucceeded = 0;
constexpr int PayFailed = 1;

struct EventReport {
    std::string eventName;
    KVItems data;
    EventLevel level;
    PLURN_MEMBERS(eventName, data, level)
};

// The publisher's notices are written in both of its languages.
void Notice(std::string_view chinese, std::string_view english) {
    for (const std::string_view line : {chinese, english}) Log::Info("{}", line);
}

void Alert(std::string_view chinese, std::string_view english) {
    for (const std::string_view line : {chinese, english}) Log::Error("{}", line);
}

bool Logged(std::string_view line, bool flag) {
    SdkLog::Log("{}{}", line, TruthName(flag));
    return flag;
}

AdCallbacks RaisersOf(const ADResultHandler& handler) {
    return {.shown = [&handler] { handler.InvokeOnShowSuccess(); },
            .showFailed = [&handler] { handler.InvokeOnShowFail(); },
            .clicked = [&handler] { handler.InvokeOnAdClicked(); },
            .closed = [&handler] { handler.InvokeOnAdClosed(); }};
}

// The publisher wants a role after every login. The game has none, so every player is the same one.
RoleData FixedRole() {
    return {.dataType = 2,
            .roleID = DeviceFacts::UniqueId(),
            .roleName = "角色名称",
            .roleLevel = "1",
            .serverID = 12345,
            .serverName = "1大区",
            .moneyNum = 100,
            .vip = "1",
            .roleGender = 1,
            .professionID = "123",
            .professionName = "圣骑士",
            .power = "123456789",
            .partyID = "123",
            .partyName = "宇宙无敌超级厉害帮"};
}

// The publisher's analytics take only numbers and texts.
KVItems TrackingForm(KVItems items) {
    for (auto& [key, value] : items) {
        if (value.IsNull()) value = 1;
        if (!value.IsNumber()) value = TextOf(value);
    }
    return items;
}

}  // namespace

void BreltSdk::OnCreate() {
    Log::Info("[BreltSdk] OnCreate...");
    PublisherCallbacks& callbacks = Publisher::Current().callbacks;
    callbacks.initSucceeded = [] { Notice("初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game"); };
    callbacks.initFailed = [] { Alert("SDK初始化失败！", "SDK initialization failed!"); };
    callbacks.loginSucceeded = [this](const std::string&) {
        Notice("登录成功,进入游戏...", "Login successful, enter the game...");
        OnLoginResult(true);
    };
    callbacks.loginFailed = [this] {
        Alert("登录失败！", "Login failed!");
        OnLoginResult(false);
    };
    callbacks.accountSwitched = [this] {
        Alert("切换账号成功！", "Account switching succeeded");
        OnLoginResult(true);
    };
    callbacks.loggedOut = [this] {
        Alert("登出账号成功！", "Account logout succeeded");
        OnLoginOut();
    };
    callbacks.giftResult = std::bind_front(&BreltSdk::OnGiftCallBack, this);
    callbacks.payResult = std::bind_front(&BreltSdk::OnPayCallback, this);
    Log::Info("[BreltSdk] OnCreate Done!");
}

void BreltSdk::InitSdk(Success<> success, Action<>) {
    SdkLog::Log("[BreltSdk] InitSdk 成功");
    Call(success);
}

void BreltSdk::Login(Success<> success, Action<> fail) {
    SdkLog::Log("[BreltSdk] Login...");
    loginSuccess = ActionHandler<>(success);
    loginFail = ActionHandler<>(fail);
    Publisher::Current().Login();
    OnLoginResult(true);
}

void BreltSdk::OnLoginResult(bool result) {
    (result ? loginFail : loginSuccess).Clear();
    (result ? loginSuccess : loginFail).Invoke(true);
    if (result) Publisher::Current().submitExtraData(FixedRole());
}

void BreltSdk::OnLoginOut() {
    SdkLog::Log("[BreltSdk] OnLoginOut");
    const ChannelName name = GetChannelName();
    if (name != ChannelName::_4399 && name != ChannelName::_4399_AD) return;
    SdkLog::Log("[BreltSdk] _4399,_4399_AD 特殊处理，登出时杀掉游戏进程");
    if (IsSupportExitRetention()) Exit();
    engine::Device::Quit();
}

bool BreltSdk::HasVideo() { return Logged("[BreltSdk] HasVideo flag：", Publisher::Current().IsVideoFlag()); }

void BreltSdk::ShowVideo(const std::string& sceneName, Success<> success, Action<> fail) {
    SdkLog::Log("[BreltSdk] ShowVideo sceneName：{}", sceneName);
    Publisher::Current().ShowReward([success] { Call(success); }, [fail] { Call(fail); },
                                    RaisersOf(PlurnADListener::VideoHandler));
}

bool BreltSdk::HasInters() { return Logged("[BreltSdk] HasInters flag:", Publisher::Current().IsInterFlag()); }

void BreltSdk::ShowInters(const std::string& scene, Action<> onClose) {
    SdkLog::Log("[BreltSdk] ShowInters scene:{}", scene);
    AdCallbacks ad = RaisersOf(PlurnADListener::InterHandler);
    ad.closed = [raise = ad.closed, onClose] {
        raise();
        Call(onClose);
    };
    Publisher::Current().ShowInters(ad);
}

void BreltSdk::ShowBanner(BannerType bannerType) {
    SdkLog::Log("[BreltSdk] ShowBanner arg：{}", NameOf(bannerType));
    const std::string position = std::to_string(static_cast<int>(bannerType));
    Publisher::Current().ShowBanner(position, RaisersOf(PlurnADListener::BannerHandler));
}

void BreltSdk::HideBanner() {
    SdkLog::Log("[BreltSdk] HideBanner");
    Publisher::Current().HidenBanner();
}

bool BreltSdk::HasBigNative() {
    return Logged("[BreltSdk] HasBigNative flag:", Publisher::Current().IsBigNativeFlag());
}

void BreltSdk::ShowBigNative(const std::string& scene) {
    SdkLog::Log("[BreltSdk] ShowBigNative scene:{}", scene);
    Publisher::Current().ShowBigNative(RaisersOf(PlurnADListener::BigNativeHandler));
}

void BreltSdk::HideBigNative() {
    SdkLog::Log("[BreltSdk] HideBigNative");
    Publisher::Current().HidenBigNative();
}

void BreltSdk::ShowFloatIconAd(float posX, float posY) {
    SdkLog::Log("[BreltSdk] ShowFloatIconAd posX：{} posY:{}", posX, posY);
    Publisher::Current().ShowFloatIcon(posX, posY, RaisersOf(PlurnADListener::FloatIconHandler));
}

void BreltSdk::HideFloatIcon() {
    SdkLog::Log("[BreltSdk] HideFloatIcon");
    Publisher::Current().HidenFloatIcon();
}

bool BreltSdk::IsSupportExitRetention() {
    return Logged("[BreltSdk] isSupportExit flag:", Publisher::Current().isSupportExit());
}

void BreltSdk::PopUpExitRetention() {
    SdkLog::Log("[BreltSdk] PopUpExitRetention");
    Publisher::Current().Exit();
}

bool BreltSdk::HasExit() {
    SdkLog::Log("[BreltSdk] HasExit 返回true");
    return true;
}

void BreltSdk::Exit() {
    SdkLog::Log("[BreltSdk] Exit");
    Publisher::Current().Exit();
}

ChannelName BreltSdk::GetChannelName() {
    const auto name = static_cast<ChannelName>(Publisher::Current().RequestChannelValue());
    SdkLog::Log("[BreltSdk] GetChannelName result:{}", NameOf(name));
    return name;
}

bool BreltSdk::HasGameCounsel() {
    const ChannelName name = GetChannelName();
    return name != ChannelName::HuaWei_Sea && name != ChannelName::Honor_Sea;
}

bool BreltSdk::HasMoreGame() {
    const bool offered = GetChannelName() == ChannelName::Oppo;
    SdkLog::Log("[BreltSdk] HasMoreGame flag:{} ", TruthName(offered));
    return offered;
}

void BreltSdk::OpenMoreGame() {
    SdkLog::Log("[BreltSdk] OpenMoreGame");
    Publisher::Current().OpenMoreGame();
}

bool BreltSdk::GetSpecialGameSwitch() {
    return Logged("[BreltSdk] GetSpecialGameSwitch result：", Publisher::Current().getCustomSwitch());
}

void BreltSdk::Pay(int price, const std::string& productId, const std::string& productName,
                   const std::string& productDesc) {
    SdkLog::Log("[BreltSdk] Pay price:{} productId:{} productName:{} productDesc:{}", price, productId, productName,
                productDesc);
    Publisher::Current().Pay(
        {.productId = productId, .productName = productName, .productDesc = productDesc, .price = price});
}

void BreltSdk::OnPayCallback(int code, const std::string& productId, const std::string& orderId) {
    if (code != PaySucceeded && code != PayFailed) return;
    SdkListener()->InvokeOnPayResult(code == PaySucceeded, productId, orderId, "", "");
    if (code == PaySucceeded) Publisher::Current().SetPropDeliveredComplete(orderId);
}

bool BreltSdk::CanGift() {
    SdkLog::Log("[BreltSdk] CanGift result:true ");
    return true;
}

void BreltSdk::Gift(const std::string& giftCode) {
    SdkLog::Log("[BreltSdk] Gift giftCode:(withheld) ");
    Publisher::Current().GetGift(giftCode);
}

void BreltSdk::OnGiftCallBack(int propNumber, const std::string& propType, const std::string& msg) {
    SdkLog::Log("[BreltSdk] OnGiftCallBack propNumber:{} propType:{}  msg:{}", propNumber, propType, msg);
    SdkListener()->InvokeOnGiftResult(msg == "success", propNumber, propType);
}

void BreltSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    SdkLog::Log("[BreltSdk] Track eventName：{} items:{} level:{}", eventName, XJson::ToJson(items), NameOf(level));
    Activity::Current().CallMethod("ReportEvent", XJson::ToJson(EventReport{eventName, TrackingForm(items), level}));
}

void BreltSdk::TrackUserProperty(const KVItems& items) {
    SdkLog::Log("[BreltSdk] TrackUserProperty items:{}", XJson::ToJson(items));
    Publisher::Current().setUserProperty(XJson::ToJson(TrackingForm(items)));
}

}  // namespace plurn
