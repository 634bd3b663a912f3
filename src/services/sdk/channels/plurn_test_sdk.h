// The test channel: start, login, videos, payments and sharing all succeed at once.
#pragma once

#include "services/sdk/base_sdk.h"

namespace plurn {

class PlurnTestSdk : public BaseSdk {
public:
    void OnCreate() override;
    void InitSdk(Success<> success, Action<> fail) override;
    void Login(Success<> success, Action<>) override { Call(success); }
    void LoginGoogle(Success<std::string, std::string> success, Action<> fail) override;

    bool HasVideo() override;
    void ShowVideo(const std::string& sceneName, Success<> success, Action<> fail) override;

    void Pay(int price, const std::string& productId, const std::string& productName,
             const std::string& productDesc) override;

    bool CanShareRecord() override;
    void ShareRecord(Success<> success, Failure fail, Action<> cancel, const std::string& title,
                     const Texts& topics) override;
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  Success<> result) override;
};

}  // namespace plurn
