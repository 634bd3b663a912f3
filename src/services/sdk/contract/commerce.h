// Payments, store products and gift codes. Payments and gifts report to the channel's listener, not to the caller.
#pragma once

#include "services/sdk/contract/default.h"
#include "services/sdk/records/store.h"

namespace plurn {

// Refuses store requests without leaving their callers waiting: those that take a callback are
// answered with failure, while Pay and Gift have none and only log. CanGift answers false to
// match, so a caller can ask it before offering gift codes.
class CommerceContract {
public:
    virtual ~CommerceContract() = default;

    virtual void Pay(int price, const std::string& productId, const std::string& productName,
                     const std::string& productDesc) {
        Default(__func__, price, productId, productName, productDesc).Ignore();
    }
    virtual void RestoreCompletedPayInfo(Success<>, Failure fail) {
        Default(__func__).Fail(fail, "no support in  current app channel");
    }
    // complete gets false and an empty list. The flag, not the size of the list, tells this
    // failure from a store without products.
    virtual void RequestProductInfo(RequestProductInfoResult complete) {
        Default(__func__).Fail(complete, false, std::vector<ProductInfo>());
    }
    virtual void RequestSubscribeStates(RequestSubscribeStatesResult complete, bool requestNew) {
        Default(__func__, requestNew).Fail(complete, false, std::vector<SubscribeState>());
    }
    virtual void GetSubsidyInfo(Success<SubsidyInfoResult>, Failure fail) { Default(__func__).Fail(fail, NotSupport); }
    virtual void SkipSubscribePage() { Default(__func__).Ignore(); }

    virtual bool CanGift() { return Default(__func__).False(); }
    // The code is left unnamed and unlogged, since what Default receives goes into the log.
    virtual void Gift(const std::string& /*giftCode*/) { Default(__func__).Ignore(); }
};

}  // namespace plurn
