// The base of every channel. Each operation has a default for a platform without that feature, so a channel overrides
// only what it offers. The operations are grouped by family under contract/.
#pragma once

#include <memory>
#include <utility>

#include "services/sdk/class_registry.h"
#include "services/sdk/contract/advertising.h"
#include "services/sdk/contract/analytics.h"
#include "services/sdk/contract/application.h"
#include "services/sdk/contract/commerce.h"
#include "services/sdk/contract/network.h"
#include "services/sdk/contract/promotion.h"
#include "services/sdk/contract/social.h"
#include "services/sdk/listeners/sdk_listener.h"

namespace plurn {

class BaseSdk : public Creatable,
                public AdvertisingContract,
                public AnalyticsContract,
                public ApplicationContract,
                public CommerceContract,
                public NetworkContract,
                public PromotionContract,
                public SocialContract {
public:
    void OnCreate(std::shared_ptr<BaskSdkListener> listener) {
        sdkListener = std::move(listener);
        OnCreate();
    }
    virtual void OnCreate() = 0;

    // Start and login run exactly one of their actions, once, possibly before they return. A channel that the game runs
    // on must override `Login`: the default never answers.
    virtual void InitSdk(Success<> success, Action<> fail) = 0;
    virtual void Login(Success<>, Action<> /*fail*/) { Default(__func__).Ignore(); }
    // `success` takes the user's id and login token.
    virtual void LoginGoogle(Success<std::string, std::string>, Action<> /*fail*/) { Default(__func__).Ignore(); }

    // Where payments and gift codes are reported. The demo channel has none.
    BaskSdkListener* SdkListener() const { return sdkListener.get(); }

private:
    std::shared_ptr<BaskSdkListener> sdkListener;
};

}  // namespace plurn
