/*
 * Drives SDKManager through start-up, login, videos and the smaller requests, and checks what
 * reaches the channel and what comes back to the caller. A test picks its channel first, either by
 * setting CHANNEL or by installing a scripted one that succeeds, fails or waits on demand, and
 * only then calls the manager. The last tests cover the identifiers in the shipped data and how
 * RemoteSettings takes its values.
 */
#include "services/sdk_manager.h"

#include <gmock/gmock.h>

#include "services/sdk_data.h"
#include "services/services_host.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/scripted_channel.h"

namespace ravlo {
namespace {

using plurn::AppChannel;
using testing::ElementsAre;

SDKManager& Sdk() { return SDKManager::Instance(); }

// Asks for a video and spells out which of its actions run.
struct VideoRequest {
    // The actions append, so a video that ended twice would read "rewardfailure" and not pass for
    // one that ended once. They hold this object's address, so it must stay in place until the
    // video is over.
    VideoRequest() {
        Sdk().ShowVideo([this] { outcome += "reward"; }, [this] { outcome += "failure"; },
                        [this] { outcome += "none"; });
    }
    std::string outcome;
};

// One channel to start with. The name becomes the test's suffix, and the log line, which must
// appear once, tells which class was chosen.
struct ChannelCase {
    const char* name;
    AppChannel channel;
    const char* videoOutcome;
    const char* logLine;
};

class EveryChannel : public testing::TestWithParam<ChannelCase> {};

TEST_P(EveryChannel, StartsUpAndEndsAVideoInExactlyOneAction) {
    plurn::AppConfigAsset::Instance().CHANNEL = GetParam().channel;
    test::LogWatch log;

    EXPECT_TRUE(Sdk().Init().HasSucceeded());
    EXPECT_TRUE(Sdk().IsInitFinish);
    EXPECT_EQ(Sdk().BountyFreeCount, -1);
    EXPECT_EQ(log.Count(GetParam().logLine), 1);

    const VideoRequest video;
    // Leaves time for an action that comes late, or for a second one that should not come.
    test::RunSeconds(1);
    EXPECT_EQ(video.outcome, GetParam().videoOutcome);
}

// The last two cases differ in why no channel class is used: value 0 has none bound to it, while
// WeChat names one that is absent here. Both must still start up and end a video.
INSTANTIATE_TEST_SUITE_P(
    SDKManager, EveryChannel,
    testing::Values(ChannelCase{"Test", AppChannel::Test, "reward", "构建sdk实例 Plurn.PlurnTestSdk"},
                    ChannelCase{"Brelt", AppChannel::Brelt, "none", "构建sdk实例 Plurn.BreltSdk"},
                    ChannelCase{"Unbound", AppChannel{0}, "none", "未绑定SDK Class Channel:0 采用默认实现：DemoSdk"},
                    ChannelCase{"ClassAbsent", AppChannel::WeChat, "none", "no channel class Plurn.WXSdk"}),
    [](const auto& each) { return each.param.name; });

TEST(SDKManager, AFailedStartAndLoginStillLeadOnToTheConfiguration) {
    auto& channel = test::ScriptedChannel::Install();
    channel.startSucceeds = channel.loginSucceeds = false;
    test::LogWatch log;

    // The start-up task succeeds although both steps fail. The failures show in the log, in
    // IsInitFinish and in the results of the single steps below.
    EXPECT_TRUE(Sdk().Init().HasSucceeded());

    EXPECT_EQ(log.Count("sdk初始化失败!"), 1);
    EXPECT_EQ(log.Count("sdk登录失败!"), 1);
    EXPECT_FALSE(Sdk().IsInitFinish);
    // The same value as after a good start, so the configuration step was reached.
    EXPECT_EQ(Sdk().BountyFreeCount, -1);
    EXPECT_FALSE(Sdk().InitSdk().Result());
    EXPECT_FALSE(Sdk().Login().Result());
}

TEST(SDKManager, StartUpWaitsForALateLogin) {
    // Keeps the success action instead of running it, which leaves the login open until the test
    // finishes it.
    struct SlowLogin : test::ScriptedChannel {
        void Login(Action success, Action) override { finishLogin = success; }
        Action finishLogin;
    };
    auto& channel = test::InstallChannel<SlowLogin>();

    const engine::Task<> startUp = Sdk().Init();
    test::RunSeconds(1);
    EXPECT_FALSE(startUp.IsDone());
    // Filled only by the step after login, so an empty list shows that start-up has not run ahead.
    EXPECT_TRUE(Sdk().BlacklistOpenid.empty());

    channel.finishLogin();
    test::RunFrames();
    EXPECT_TRUE(startUp.HasSucceeded());
    EXPECT_THAT(Sdk().BlacklistOpenid, ElementsAre(""));
}

TEST(SDKManager, AVideoEndsWhenAndHowTheChannelSays) {
    auto& channel = test::ScriptedChannel::Install();
    // Two videos are open at once. The channel then finishes one and fails one, and each end must
    // reach the request it belongs to, in the order asked.
    const VideoRequest watched, closed;
    EXPECT_EQ(watched.outcome + closed.outcome, "");

    channel.FinishVideo();
    channel.FailVideo();
    channel.videoReady = false;
    const VideoRequest unready;
    // Without an action for "none available", an unready video must end silently and run neither
    // of the other two.
    Sdk().ShowVideo([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });

    EXPECT_EQ(watched.outcome, "reward");
    EXPECT_EQ(closed.outcome, "failure");
    EXPECT_EQ(unready.outcome, "none");
    // The two unready requests never got as far as the channel.
    EXPECT_THAT(channel.requests, ElementsAre("video advideo", "video advideo"));
}

TEST(SDKManager, AFaultInAVideosActionIsLoggedAndSparesTheCaller) {
    test::LogWatch log;
    // The exception must not leave ShowVideo, or the test would end here. The action has already
    // run when the call returns, so the log can be read at once.
    Sdk().ShowVideo([] { throw std::runtime_error("no such reward"); });
    EXPECT_EQ(log.Count("no such reward"), 1);
}

TEST(SDKManager, PassesOnOnlyWhatIsReadyAllowedAndKnown) {
    auto& channel = test::ScriptedChannel::Install();
    channel.hasMoreGame = true;
    // The calls below go in through the host, so its forwarding to the manager is covered as well.
    Host::Install(std::make_unique<ServicesHost>());

    Host::Current().ShowBanner();
    // Not ready yet, so this one is dropped. Only the call after the flag is set may appear among
    // the requests.
    Host::Current().ShowInner();
    channel.interstitialReady = true;
    Host::Current().ShowInner();
    Sdk().Vibrate(VibrateShortType::light);
    // Once these settings are saved, the heavy vibration below is held back, so the channel sees
    // just the light one.
    SettingsModel().SaveAll("Player", true, false);
    Sdk().Vibrate(VibrateShortType::heavy);
    Sdk().TriggerSDK("Other");
    Sdk().TriggerSDK("OpenMoreGame");

    EXPECT_THAT(channel.requests, ElementsAre("banner", "interstitial adinner", "vibrate 500", "more games"));
    EXPECT_TRUE(Sdk().CheckChannel("HasMoreGame"));
    EXPECT_FALSE(Sdk().CheckChannel("Other"));
}

TEST(SDKData, TheShippedBuildHoldsNoIdentifierOrToken) {
    const SDKData& data = SDKData::Instance();
    const plurn::DeploymentSettings& settings = plurn::AppConfig::Deployment();
    // Joined, so that one comparison fails if any of the four is set.
    EXPECT_EQ(data.VideoAdId + data.InterstitialAdId + data.AccessToken + settings.TestLoginToken, "");
}

TEST(RemoteSettings, AGivenValueReplacesItsDefaultBeforeOrAfterStartUp) {
    RemoteSettings settings;
    settings.SetConfig("BossLevels", "300;450");
    // An empty part between two separators is kept, so the places of the later values do not
    // shift.
    settings.SetConfig("GameAddTimeSecond", "10;;30");
    // Fills in defaults only where nothing was given: BossLevels keeps its two levels, while
    // CityAddTimeSecond, never set, gets its "1".
    settings.InitConfig();
    settings.SetConfig("limited", "20");

    EXPECT_THAT(settings.BossLevels, ElementsAre(300, 450));
    EXPECT_THAT(settings.GameAddTimeSecond, ElementsAre("10", "", "30"));
    EXPECT_THAT(settings.CityAddTimeSecond, ElementsAre("1"));
    EXPECT_EQ(settings.limited, 20);

    EXPECT_THROW(settings.SetConfig("limited", "soon"), engine::Error);
    EXPECT_THROW(settings.SetConfig("CityFreeCount", "1"), engine::Error);
    // Neither the refused value above nor a second start-up may undo the 20.
    settings.InitConfig();
    EXPECT_EQ(settings.limited, 20);
}

}  // namespace
}  // namespace ravlo
