#include "services/sdk/channels/plurn_test_sdk.h"

#include <random>

#include "engine/core/log.h"
#include "services/sdk/config/app_config.h"

namespace plurn {
namespace {

namespace Log = engine::Log;

// Drawn from the system, not from the game's seeded numbers: two runs must not repeat an order id.
std::string NewGuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = Digits[entropy() % Digits.size()];
    }
    return guid;
}

}  // namespace

void PlurnTestSdk::OnCreate() {
    Log::Info("[PlurnTestSdk] OnCreate...");
    Log::Info("[PlurnTestSdk] OnCreate Done!");
}

void PlurnTestSdk::InitSdk(Success<> success, Action<>) {
    Log::Info("[PlurnTestSdk] InitSdk 成功！");
    Call(success);
}

void PlurnTestSdk::LoginGoogle(Success<std::string, std::string> success, Action<>) {
    Log::Info("[PlurnTestSdk] Login 成功！");
    Call(success, AppConfig::Deployment().TestUserId, AppConfig::Deployment().TestLoginToken);
}

bool PlurnTestSdk::HasVideo() {
    Log::Info("[PlurnTestSdk] HasVideo 返回true");
    return true;
}

void PlurnTestSdk::ShowVideo(const std::string&, Success<> success, Action<>) {
    Log::Info("[PlurnTestSdk] ShowVideo 成功！");
    Call(success);
}

void PlurnTestSdk::Pay(int price, const std::string& productId, const std::string& productName,
                       const std::string& productDesc) {
    Log::Info("[PlurnTestSdk] Pay price:{} productId:{} productName:{} productDesc:{} 触发支付成功！", price, productId,
              productName, productDesc);
    SdkListener()->InvokeOnPayResult(true, productId, NewGuid(), "", "");
}

bool PlurnTestSdk::CanShareRecord() {
    Log::Info("[PlurnTestSdk] CanShareRecord 返回true");
    return true;
}

void PlurnTestSdk::ShareRecord(Success<> success, Failure, Action<>, const std::string&, const Texts&) {
    Log::Info("[PlurnTestSdk] ShareRecord 分享成功!");
    Call(success);
}

void PlurnTestSdk::ShareApp(const std::string&, const std::string&, const std::string&, Success<> result) {
    Log::Info("[PlurnTestSdk] ShareApp 分享成功!");
    Call(result);
}

}  // namespace plurn
