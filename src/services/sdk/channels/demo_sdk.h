// The channel of last resort: start and login succeed, so that the game runs, and nothing else is offered.
#pragma once

#include "services/sdk/base_sdk.h"
#include "services/sdk/config/app_config.h"

namespace plurn {

class DemoSdk final : public BaseSdk {
public:
    static void Log(std::string_view content) { SdkLog::Log("[DEMO_SDK] {}", content); }

    void OnCreate() override {}

    void InitSdk(Success<> success, Action<>) override {
        Log("InitSdk 直接成功");
        Call(success);
    }

    void Login(Success<> success, Action<>) override {
        Log("Login 直接成功");
        Call(success);
    }

    void LoginGoogle(Success<std::string, std::string> success, Action<>) override {
        Log("Login 直接成功");
        Call(success, AppConfig::Deployment().TestUserId, AppConfig::Deployment().TestLoginToken);
    }
};

}  // namespace plurn
