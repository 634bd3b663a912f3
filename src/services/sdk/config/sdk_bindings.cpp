#include "services/sdk/config/sdk_bindings.h"

#include <utility>

namespace plurn {
namespace {

constexpr std::pair<AppChannel, SDKBindingItem> SdkBindings[] = {
    {AppChannel::Brelt, {"Plurn.BreltSdk", false, "a"}},
    {AppChannel::Google, {"Plurn.ZarqGoogleSdk", false, "g"}},
    {AppChannel::IOSInland, {"Plurn.IOSSdkInstance", false, "ii"}},
    {AppChannel::IOSOverseas, {"Plurn.IOSSdkInstance", false, "io"}},
    {AppChannel::ByteDanceMiniGame, {"Plurn.ByteDanceSdk", true, "d"}},
    {AppChannel::Test, {"Plurn.PlurnTestSdk", false, "t"}},
    {AppChannel::WeChat, {"Plurn.WXSdk", true, "w"}},
    {AppChannel::ByteDanceMiniGameIOS, {"Plurn.ByteDanceSdk", true, "di"}},
    {AppChannel::OppoMini, {"Plurn.OppoMiniSdk", true, "o"}},
    {AppChannel::VivoMini, {"Plurn.VivoMiniSdk", true, "v"}},
    {AppChannel::KelmGoogle, {"Plurn.KelmGoogleSdk", false, "g2"}},
    {AppChannel::WeChat_IRPA, {"Plurn.WXIRPASdk", false, "w2"}},
    {AppChannel::Vivo_IRPA, {"Plurn.VivoIrpaSdk", false, "v2"}},
    {AppChannel::Oppo_IRPA, {"Plurn.OppoIrpaSdk", false, "o2"}},
    {AppChannel::WeChat_Dorsk, {"Plurn.WXDorsk", true, "w3"}},
    {AppChannel::Vivo_Dorsk, {"Plurn.VivoDorsk", true, "v3"}},
    {AppChannel::Oppo_Dorsk, {"Plurn.OppoDorsk", true, "o3"}},
    {AppChannel::Douyin_Dorsk_Android, {"Plurn.DouyinDorsk", true, "d2"}},
    {AppChannel::Douyin_Dorsk_IOS, {"Plurn.DouyinDorsk", true, "di2"}},
    {AppChannel::IOS_Fenwo_China, {"Plurn.IOSFenwoSdk", false, "ixc"}},
    {AppChannel::IOS_Fenwo_Sea, {"Plurn.IOSFenwoSdk", false, "ixs"}},
    {AppChannel::Android_Light, {"Plurn.LightSdk", false, "a2"}},
    {AppChannel::Kuaishou_Dorsk_Android, {"Plurn.KuaishouDorsk", true, "k"}},
    {AppChannel::Huawei_Dorsk, {"Plurn.HuaweiDorsk", true, "h"}},
    {AppChannel::Bilibili_Dorsk, {"Plurn.BilibiliDorsk", true, "b"}},
    {AppChannel::Kuaishou_Dorsk, {"Plurn.KuaishouWebDorsk", true, "k2"}},
};

}  // namespace

const SDKBindingItem* FindBinding(AppChannel channel) {
    for (const auto& [bound, item] : SdkBindings) {
        if (bound == channel) return &item;
    }
    return nullptr;
}

}  // namespace plurn
