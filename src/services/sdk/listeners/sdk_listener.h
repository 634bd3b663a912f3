// Where a channel reports payments and gift codes, whose results arrive long after the request.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace plurn {

// The texts come in by reference, so a receiver that needs them after the call must keep copies of
// its own.
class IOnPayResult {
public:
    static constexpr const char* InterfaceName = "IOnPayResult";

    virtual ~IOnPayResult() = default;
    virtual void OnPayResult(bool success, const std::string& productId, const std::string& orderId,
                             const std::string& failedCode, const std::string& failedMsg) = 0;
};

// A receiver must look at `success` before it grants anything, because `count` and `productName`
// are passed for a failed code as well.
class IOnGiftResult {
public:
    static constexpr const char* InterfaceName = "IOnGiftResult";

    virtual ~IOnGiftResult() = default;
    virtual void OnGiftResult(bool success, int count, const std::string& productName) = 0;
};

// Stands between a channel and the game's two receivers. It shares ownership of both, so they live
// at least as long as this object does.
class BaskSdkListener {
public:
    BaskSdkListener(std::shared_ptr<IOnPayResult> pay, std::shared_ptr<IOnGiftResult> gift)
        : payResult(std::move(pay)), giftResult(std::move(gift)) {}

    void InvokeOnPayResult(bool success, const std::string& product, const std::string& order,
                           const std::string& failedCode, const std::string& failedMsg) const {
        // Either receiver may be null. Its results are then dropped without a log line, and the
        // other receiver still gets its own.
        if (payResult) payResult->OnPayResult(success, product, order, failedCode, failedMsg);
    }

    void InvokeOnGiftResult(bool success, int count, const std::string& productName) const {
        if (giftResult) giftResult->OnGiftResult(success, count, productName);
    }

private:
    std::shared_ptr<IOnPayResult> payResult;
    std::shared_ptr<IOnGiftResult> giftResult;
};

}  // namespace plurn
