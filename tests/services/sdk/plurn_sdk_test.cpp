#include "services/sdk/plurn_sdk.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/platform/device.h"
#include "engine/scene/object.h"
#include "services/sdk/platform/activity.h"
#include "support/answers.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/scripted_channel.h"
#include "support/temp_folder.h"

namespace plurn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PlurnSdk& Sdk() { return PlurnSdk::Instance(); }

// A front object that was never initialised.
PlurnSdk& WithoutChannel() { return engine::Object::Create("bare").Add<PlurnSdk>(); }

struct Recorder : test::ScriptedChannel {
    void Track(const std::string& name, const KVItems& items, EventLevel level) override {
        calls.Noting(name)(items, level);
    }
    void TrackUserProperty(const KVItems& items) override { calls.Noting("user")(items); }
    void ShowCustomAdPos(const std::string&, float pivotX, float pivotY, float, float) override {
        calls.Noting("pivot")(pivotX, pivotY);
    }
    void RequestRemoteConfig(plurn::Action<std::string> complete) override { answerConfig = complete; }
    void GetGameClubData(const GameClubDataTypes&, Success<GameClubData> success, Failure) override { success(club); }

    test::Answers calls;
    plurn::Action<std::string> answerConfig;
    GameClubData club;
};

TEST(PlurnSdk, TheVersionCodeNamesTheChannel) {
    EXPECT_EQ(PlurnSdk::GetVersionCode(), "1.0.0.230830_t_release");
    AppConfigAsset::Instance() = {};
    EXPECT_EQ(PlurnSdk::GetVersionCode(), "1.0.0.230830_a_release");
    AppConfigAsset::Instance() = XJson::FromJson<AppConfigAsset>(R"({"CHANNEL": 99, "BUILD_TYPE": "RC"})");
    EXPECT_EQ(PlurnSdk::GetVersionCode(), "1.0.0.230830_unknown_rc");
    EXPECT_THROW(XJson::FromJson<AppConfigAsset>(R"({"CHANNEL": "Tset"})"), engine::Error);
}

TEST(PlurnSdk, AMarkerFileOpensTheLogOnAndroidOnly) {
    const test::TempFolder storage;
    engine::DeviceFacts& device = engine::Device::Facts();
    device.dataFolder = storage.Path() + "/Android/data/app/files";
    std::filesystem::create_directories(device.dataFolder);
    const auto logsWith = [&](const std::string& marker, bool android) {
        storage.Write(marker, "");
        device.android = android;
        SdkLog::LOG_MODE = false;
        PlurnSdk::SetInstanceNull();
        const test::LogWatch log;
        Sdk().HideBanner();
        std::filesystem::remove(storage.Path() + "/" + marker);
        return log.Count("[PLURN_ENGINE] [BaseSdk] HideBanner  空实现！") == 1;
    };

    EXPECT_TRUE(logsWith("plurnsdk_debug.bin", true));
    EXPECT_TRUE(logsWith("Android/data/app/files/plurnsdk_debug.bin", true));
    EXPECT_FALSE(logsWith("Android/plurnsdk_debug.bin", true));
    EXPECT_FALSE(logsWith("plurnsdk_debug.bin", false));
}

TEST(PlurnSdk, AResultClassOfTheWrongKindIsRefusedByName) {
    ClassRegistry::Register(PlurnSdk::PAY_RESULT_CLASS_NAME, [] { return std::make_shared<Creatable>(); });
    EXPECT_THAT([] { Sdk(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(" 不可转为 IOnPayResult")));
    EXPECT_FALSE(Sdk().GetVideoFlag());
}

TEST(PlurnSdk, ABoundClassThatIsNoChannelGivesWayToTheDemo) {
    ClassRegistry::Register("Plurn.PlurnTestSdk", [] { return std::make_shared<Creatable>(); });
    const test::LogWatch log;
    test::Answers answers;
    Sdk().Login(answers.Noting("in"), answers.Noting("refused"));
    EXPECT_THAT(answers.Take(), ElementsAre("in"));
    EXPECT_EQ(log.Count("using DemoSdk"), 1);
}

TEST(PlurnSdk, WithoutAChannelEveryAnswerIsNeutral) {
    PlurnSdk& sdk = WithoutChannel();
    test::Answers answers;

    EXPECT_FALSE(sdk.GetRewardIntersFlag() || sdk.IsRequirePushPermission() || sdk.IsAvailableNewVersion());
    EXPECT_EQ(sdk.GetAssetPath("pack") + sdk.GetPushRewardMessage("key") + sdk.GetCrossRewardMessage("key"), "");
    EXPECT_THAT(sdk.GetCrossList("type", 3), IsEmpty());
    EXPECT_EQ(sdk.GetSafeArea().width, 0);
    EXPECT_EQ(sdk.GetChannelName(), ChannelName::Unknown);
    EXPECT_EQ(sdk.GetNetworkType(), NetworkType::UnKnown);
    EXPECT_EQ(sdk.GetSdkUID(), engine::Device::UniqueId());
    EXPECT_TRUE(sdk.CreateGameClubButton(0, 0, 1, 1, ""));

    sdk.ShowRewardInters("scene", answers.Ok(), answers.Fail());
    sdk.LoadSnapshot(answers.Ok(), answers.Fail());
    sdk.RequestAssetDelivery("pack", answers.Ok());
    sdk.OpenWifiSettings();
    EXPECT_THAT(answers.Take(), IsEmpty());

    sdk.RequestProductInfo(answers.Ok());
    sdk.RequestRemoteConfig(answers.Ok(), 5);
    sdk.GetShareTaskDetail("task", answers.Ok(), answers.Fail());
    EXPECT_THAT(answers.Take(), ElementsAre("ok true []", R"(ok "")", R"(fail "not support")"));
}

TEST(PlurnSdk, AChannelsDefaultsAnswerAtOnceAndKeepSecretsOutOfTheLog) {
    SdkLog::LOG_MODE = true;
    test::LogWatch log;
    test::Answers answers;
    AppConfigAsset::Instance().Deployment.TestUserId = "tester";
    AppConfigAsset::Instance().Deployment.TestLoginToken = "secret";

    Sdk().LoginGoogle(answers.Ok(), answers.Fail());
    Sdk().ShowInterstitial("scene", answers.Noting("shown"), answers.Noting("closed"));
    VideoRankItem{.videoId = "v"}.NavigateToVideoView(answers.Ok(), answers.Fail(), answers.Noting("complete"));
    Sdk().Share(answers.Ok(), answers.Fail());
    Sdk().RequestProductInfo(answers.Ok());
    Sdk().VextoApi_User("route", "secret", {}, answers.Fail());
    Sdk().Gift("secret");
    Sdk().SaveSnapshot("secret", {}, {});
    Sdk().Track("won", "level", 3, EventLevel::Level_2);

    EXPECT_THAT(answers.Take(), ElementsAre(R"(ok "tester" "secret")", "shown", "closed", "fail", "complete",
                                            R"(fail -1 "不支持分享")", "ok false []", R"(fail "no support")"));
    EXPECT_EQ(log.Count(R"([BaseSdk] Track 空实现！ "won" {"level":3} "Level_2")"), 1);
    EXPECT_EQ(log.Count("[BaseSdk] Gift "), 1);
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST(PlurnSdk, TheTestChannelPaysAtOnceUnderAFreshOrderId) {
    struct Till : Creatable, IOnPayResult {
        void OnPayResult(bool success, const std::string& product, const std::string& order, const std::string&,
                         const std::string&) override {
            if (success && product == "gems") orders.insert(order);
        }
        std::set<std::string> orders;
    };
    const auto till = std::make_shared<Till>();
    ClassRegistry::Register(PlurnSdk::PAY_RESULT_CLASS_NAME, [till] { return till; });

    for (int i = 0; i < 2; ++i) Sdk().Pay(6, "gems", "Gems", "A heap");

    const auto guid = testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    EXPECT_THAT(till->orders, ElementsAre(guid, guid));
}

TEST(PlurnSdk, TheRelaysRunTheActionsOfTheLatestRequest) {
    test::ScriptedChannel::Install();
    test::Answers answers;
    const auto ticket = PlurnSdk::OnVideoRewardSuccessEvent.Add(answers.Noting("event"));

    Sdk().ShowVideo("scene", answers.Noting("older"), answers.Noting("older"));
    Sdk().ShowVideo("scene", answers.Ok(), answers.Fail());
    Sdk().OnRewardVideoCallBack(true);
    PlurnSdk::OnVideoRewardSuccessEvent.Remove(ticket);
    Sdk().OnRewardVideoCallBack(true);
    Sdk().OnRewardVideoCallBack(false);
    Sdk().ShowInters("scene", answers.Noting("closed"));
    Sdk().OnExtraCallBack(CallBackCode{1}, "");
    Sdk().OnExtraCallBack(CallBackCode::IntersOnClose, "");

    EXPECT_THAT(answers.Take(), ElementsAre("ok", "event", "ok", "fail", "closed"));
}

TEST(PlurnSdk, ShapesArgumentsForTheChannel) {
    test::Answers& calls = test::InstallChannel<Recorder>().calls;

    Sdk().DoEventMultiple("pairs", {"a", 1, Value(), 2, "", 3, 7, "x", "alone"});
    Sdk().Track("field", "f", Value(), EventLevel::Level_2);
    Sdk().SetUserProperty(Values{"p", 1});
    PlurnSdk::UserPropertyIsEnable = false;
    Sdk().TrackUserProperty("p", 2);
    Sdk().ShowCustomAdPos("scene", PivotType::BottomCenter, 0, 0);

    EXPECT_THAT(calls.Take(),
                ElementsAre(R"(pairs {"7":"x","a":1} 0)", R"(field {"f":1} 2)", R"(user {"p":1})", "pivot 0.5 1.0"));
    EXPECT_THROW(Sdk().DoEventMultiple("twice", {"a", 1, "a", 2}), std::invalid_argument);
    EXPECT_THROW(Sdk().ShowCustomAdPos("scene", PivotType{9}, 0, 0), std::invalid_argument);
}

TEST(PlurnSdk, TheRemoteConfigurationIsTheChannelsAnswerOrTheTimeOutButNeverBoth) {
    auto& channel = test::InstallChannel<Recorder>();
    test::Answers answers;

    Sdk().RequestRemoteConfig(answers.Ok(), 2);
    test::RunSeconds(1.9);
    channel.answerConfig("early");
    test::RunSeconds(1);
    EXPECT_THAT(answers.Take(), ElementsAre(R"(ok "early")"));

    Sdk().RequestRemoteConfig(answers.Ok(), 2);
    test::RunSeconds(2.1);
    channel.answerConfig("late");
    EXPECT_THAT(answers.Take(), ElementsAre(R"(ok "")"));
}

TEST(PlurnSdk, PicksOneValueOutOfTheGameClubsData) {
    auto& channel = test::InstallChannel<Recorder>();
    test::Answers answers;

    Sdk().GetGameClubDataJoinTime(answers.Ok(), answers.Fail());
    channel.club = {{1, 100}, {6, 5}};
    Sdk().GetGameClubDataPostPublishNumber(answers.Ok(), answers.Fail());
    Sdk().GetGameClubDataPostLikeNumber(answers.Ok(), answers.Fail());

    EXPECT_THAT(answers.Take(), ElementsAre(R"(fail "返回数据为null")", "ok 5", R"(fail "找不到匹配数据")"));
}

TEST(PlurnSdk, ListsEachPackagedBundleOnceOnAndroid) {
    struct Packaged : Activity {
        Texts ListAssets(const std::string& dir) override {
            return dir == "aa/Android" ? Texts{"x/b.bundle", "a.bundle", "b.bundle", "catalog.json"} : Texts();
        }
    };
    Activity::Install(std::make_shared<Packaged>());
    EXPECT_THAT(Sdk().GetAAAndroidBundleFiles(), IsEmpty());

    engine::Device::Facts().android = true;
    EXPECT_THAT(Sdk().GetAAAndroidBundleFiles(), ElementsAre("b.bundle", "a.bundle"));
    EXPECT_THAT(WithoutChannel().GetAAAndroidBundleFiles(), ElementsAre("b.bundle", "a.bundle"));
}

}  // namespace
}  // namespace plurn
