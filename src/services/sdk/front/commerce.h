// The front object's payments, store products and gift codes.
#pragma once

#include "services/sdk/front/channel_link.h"

namespace plurn {

// Passes purchases and gift codes to the channel. Without one, the restoring of payments fails
// with `NoSupport` and the two list requests complete with an empty list, while the operations
// that only use `Forward` run no action.
class CommerceFront : protected virtual ChannelLink {
public:
    void Pay(int price, const std::string& productId, const std::string& productName, const std::string& productDesc) {
        Forward(&BaseSdk::Pay, price, productId, productName, productDesc);
    }
    void RestoreCompletedPayInfo(Success<> success, Failure fail) {
        sdk ? sdk->RestoreCompletedPayInfo(success, fail) : Call(fail, NoSupport);
    }
    // Without a channel `complete` receives true and no products, so true alone does not mean that
    // there is something to sell.
    void RequestProductInfo(RequestProductInfoResult complete) {
        sdk ? sdk->RequestProductInfo(complete) : Call(complete, true, std::vector<ProductInfo>());
    }
    // The same holds here: true may come with an empty list.
    void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew) {
        sdk ? sdk->RequestSubscribeStates(complete, requestNew) : Call(complete, true, std::vector<SubscribeState>());
    }
    void GetSubsidyInfo(Success<SubsidyInfoResult> success, Failure fail) {
        Forward(&BaseSdk::GetSubsidyInfo, success, fail);
    }
    void SkipSubscribePage() {
        SdkLog::Log("[SDK调用成功] SkipSubscribePage");
        Forward(&BaseSdk::SkipSubscribePage);
    }

    bool CanGift() { return Forward(&BaseSdk::CanGift); }
    void Gift(const std::string& giftCode) { Forward(&BaseSdk::Gift, giftCode); }
};

}  // namespace plurn
