// The receivers of payments and gift codes in a game that sells nothing: they write the result to the log.
#pragma once

#include "engine/core/log.h"
#include "services/sdk/class_registry.h"
#include "services/sdk/listeners/sdk_listener.h"

namespace plurn {

class PlurnSdkPayResult final : public Creatable, public IOnPayResult {
public:
    void OnPayResult(bool success, const std::string& productId, const std::string& /*orderId*/,
                     const std::string& failedCode, const std::string& failedMsg) override {
        if (success) return engine::Log::Info("支付成功：{}", productId);
        engine::Log::Info("支付失败，productId={}，failedCode={}，failedMsg={}", productId, failedCode, failedMsg);
    }
};

class PlurnSdkGiftResult final : public Creatable, public IOnGiftResult {
public:
    void OnGiftResult(bool success, int count, const std::string& productName) override {
        if (success) return engine::Log::Info("兑换成功,count={}，productName={}", count, productName);
        engine::Log::Info("兑换失败,count={}，productName={}", count, productName);
    }
};

}  // namespace plurn
