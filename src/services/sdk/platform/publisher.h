// What the Brelt channel needs of the publisher's ad, payment and login library. A build that links the library
// installs its own `Publisher`; this base stands in for it everywhere else, with no ad ready and no payment to report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/sdk/action.h"

namespace plurn {

struct AdCallbacks {
    Action<> shown, showFailed, clicked, closed;
};

struct RoleData {
    int dataType = 0;
    std::string roleID, roleName, roleLevel;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    int64_t roleCreateTime = 0, roleLevelUpTime = 0;
    std::string vip;
    int roleGender = 0;
    std::string professionID, professionName, power, partyID, partyName;
};

struct PayParameters {
    std::string productId, productName, productDesc;
    int price = 0;
    std::string extension;
    int buyNum = 0, coinNum = 0;
    std::string serverId, serverName, roleId, roleName, roleLevel, vip;
};

// What the library reports of its own accord, on the main thread.
struct PublisherCallbacks {
    Action<> initSucceeded, initFailed;
    Action<std::string> loginSucceeded;
    Action<> loginFailed, accountSwitched, loggedOut;
    Action<int, std::string, std::string> giftResult;  // number, type, message
    Action<int, std::string, std::string> payResult;   // code, product id, order id
};

class Publisher {
public:
    virtual ~Publisher() = default;

    static Publisher& Current();
    static void Install(std::shared_ptr<Publisher> publisher);

    // The account and the channel.
    virtual void Login() {}
    virtual void submitExtraData(const RoleData&) {}
    virtual void setUserProperty(const std::string& /*json*/) {}
    // A `ChannelName` number.
    virtual int RequestChannelValue();
    virtual bool getCustomSwitch() { return false; }
    virtual void OpenMoreGame() {}
    virtual bool isSupportExit() { return false; }
    virtual void Exit();

    // Ads. `ShowReward` runs exactly one of `success` and `fail`, once.
    virtual bool IsVideoFlag() { return false; }
    virtual bool IsInterFlag() { return false; }
    virtual bool IsBigNativeFlag() { return false; }
    virtual void ShowReward(Success<> success, Action<> fail, AdCallbacks ad);
    virtual void ShowInters(AdCallbacks ad) { Call(ad.showFailed); }
    virtual void ShowBanner(const std::string& /*position*/, AdCallbacks ad) { Call(ad.showFailed); }
    virtual void ShowBigNative(AdCallbacks ad) { Call(ad.showFailed); }
    virtual void ShowFloatIcon(float /*posX*/, float /*posY*/, AdCallbacks ad) { Call(ad.showFailed); }
    virtual void HidenBanner() {}
    virtual void HidenBigNative() {}
    virtual void HidenFloatIcon() {}

    // Payments and gift codes, answered through `callbacks`.
    virtual void Pay(const PayParameters&) {}
    virtual void SetPropDeliveredComplete(const std::string& /*orderId*/) {}
    virtual void GetGift(const std::string& /*giftCode*/) {}

    PublisherCallbacks callbacks;
};

}  // namespace plurn
