// The Brelt channel against a scripted publisher, whose answers come late or not at all.
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "services/sdk/listeners/ad_listener.h"
#include "services/sdk/platform/activity.h"
#include "services/sdk/platform/publisher.h"
#include "services/sdk/plurn_sdk.h"
#include "services/sdk_manager.h"
#include "support/answers.h"
#include "support/log_watch.h"

namespace plurn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedPlatform : Publisher, Activity {
    void Login() override { calls.Noting("login")(); }
    void submitExtraData(const RoleData& role) override { calls.Noting("role")(role.serverID); }
    void setUserProperty(const std::string& json) override { calls.Noting("property " + json)(); }
    int RequestChannelValue() override { return static_cast<int>(name); }
    bool isSupportExit() override { return true; }
    void Exit() override { calls.Noting("exit")(); }
    bool IsVideoFlag() override { return true; }
    void ShowReward(Success<> success, Action<> fail, AdCallbacks) override {
        std::tie(reward, noReward) = {success, fail};
    }
    void ShowInters(AdCallbacks ad) override { interstitial = ad; }
    void ShowBanner(const std::string& position, AdCallbacks) override { calls.Noting("banner")(position); }
    void Pay(const PayParameters& order) override { calls.Noting("pay")(order.productId, order.price); }
    void SetPropDeliveredComplete(const std::string& orderId) override { calls.Noting("delivered")(orderId); }
    void GetGift(const std::string& code) override { calls.Noting("gift")(code); }
    void CallMethod(const std::string& method, const std::string& json) override {
        calls.Noting(method + " " + json)();
    }

    test::Answers calls;
    ChannelName name = ChannelName::Unknown;
    Action<> reward, noReward;
    AdCallbacks interstitial;
};

class Brelt : public testing::Test {
protected:
    Brelt() {
        AppConfigAsset::Instance().CHANNEL = AppChannel::Brelt;
        Publisher::Install(platform);
        Activity::Install(platform);
    }

    static PlurnSdk& Sdk() { return PlurnSdk::Instance(); }

    const std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
    test::Answers& calls = platform->calls;
    test::LogWatch log;
};

TEST_F(Brelt, LoginSucceedsAtOnceAndLaterResultsDoNotReachTheCaller) {
    Sdk().Login(calls.Ok(), calls.Fail());
    EXPECT_THAT(calls.Take(), ElementsAre("login", "ok", "role 12345"));

    platform->callbacks.loginFailed();
    platform->callbacks.loginSucceeded("secret-token");
    EXPECT_THAT(calls.Take(), ElementsAre("role 12345"));
    EXPECT_EQ(log.Count("Login failed!"), 1);
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(Brelt, AVideoEndsWhenThePublisherSaysSo) {
    ravlo::SDKManager& facade = ravlo::SDKManager::Instance();
    facade.ShowVideo(calls.Ok(), calls.Fail(), calls.Noting("none"));
    EXPECT_THAT(calls.Take(), IsEmpty());
    platform->reward();
    facade.ShowVideo(calls.Ok(), calls.Fail(), calls.Noting("none"));
    platform->noReward();
    facade.ShowVideo(calls.Ok());
    platform->noReward();

    EXPECT_THAT(calls.Take(), ElementsAre("ok", "fail"));
}

TEST_F(Brelt, AdsRaiseTheirEventsAndOnlyAClosedInterstitialTellsItsCaller) {
    PlurnADListener::InterHandler.OnShowFail.Add(calls.Noting("failed event"));
    PlurnADListener::InterHandler.OnAdClosed.Add(calls.Noting("closed event"));

    Sdk().ShowBanner(BannerType::Top);
    Sdk().ShowInters("scene", calls.Noting("onClose"));
    platform->interstitial.showFailed();
    platform->interstitial.closed();

    EXPECT_THAT(calls.Take(), ElementsAre(R"(banner "1")", "failed event", "closed event", "onClose"));
}

TEST_F(Brelt, OnlyAPaidOrderIsDelivered) {
    Sdk().Pay(6, "gems", "Gems", "A heap");
    for (const int code : {1, 7, 0}) platform->callbacks.payResult(code, "gems", "order" + std::to_string(code));

    EXPECT_THAT(calls.Take(), ElementsAre(R"(pay "gems" 6)", R"(delivered "order0")"));
    EXPECT_EQ(log.Count("支付失败，productId=gems"), 1);
    EXPECT_EQ(log.Count("支付成功：gems"), 1);
}

TEST_F(Brelt, AGiftCodeReachesThePublisherButNotTheLog) {
    SdkLog::LOG_MODE = true;
    Sdk().Gift("SECRET42");
    platform->callbacks.giftResult(3, "coin", "success");
    platform->callbacks.giftResult(0, "", "expired");

    EXPECT_THAT(calls.Take(), ElementsAre(R"(gift "SECRET42")"));
    EXPECT_EQ(log.Count("[BreltSdk] Gift giftCode:"), 1);
    EXPECT_EQ(log.Count("SECRET42"), 0);
    EXPECT_EQ(log.Count("兑换成功,count=3，productName=coin"), 1);
    EXPECT_EQ(log.Count("兑换失败"), 1);
}

TEST_F(Brelt, ReportsHoldOnlyNumbersAndTexts) {
    Sdk().Track("won", {{"absent", {}}, {"flag", true}, {"real", 1.5}, {"text", "x"}}, EventLevel::Level_3);
    Sdk().SetUserProperty(Values{"vip", false});

    EXPECT_THAT(
        calls.Take(),
        ElementsAre(
            R"(ReportEvent {"eventName":"won","data":{"absent":1,"flag":"true","real":1.5,"text":"x"},"level":3})",
            R"(property {"vip":"false"})"));
}

TEST_F(Brelt, ThePublishersChannelNameDecidesTheSpecialCases) {
    platform->name = ChannelName::Oppo;
    EXPECT_EQ(std::tuple(Sdk().HasMoreGame(), Sdk().HasGameCounsel(), Sdk().IsSeaApp()), std::tuple(true, true, false));
    platform->name = ChannelName::HuaWei_Sea;
    EXPECT_EQ(std::tuple(Sdk().HasMoreGame(), Sdk().HasGameCounsel(), Sdk().IsSeaApp()),
              std::tuple(false, false, true));

    platform->callbacks.loggedOut();
    EXPECT_FALSE(engine::Device::QuitStatus());
    platform->name = ChannelName::_4399;
    platform->callbacks.loggedOut();
    EXPECT_THAT(calls.Take(), ElementsAre("exit"));
    EXPECT_TRUE(engine::Device::QuitStatus());
}

TEST(BreltStandIn, HasNoAdAndReportsNoPayment) {
    AppConfigAsset::Instance().CHANNEL = AppChannel::Brelt;
    test::LogWatch log;
    test::Answers answers;

    PlurnSdk::Instance().ShowVideo("scene", answers.Ok(), answers.Fail());
    PlurnSdk::Instance().Pay(6, "gems", "Gems", "A heap");

    EXPECT_THAT(answers.Take(), ElementsAre("fail"));
    EXPECT_EQ(log.Count("支付"), 0);
}

}  // namespace
}  // namespace plurn
