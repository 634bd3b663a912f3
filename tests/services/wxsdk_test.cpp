/*
 * Calls the WXSDK bridge without a host and checks that its tasks and callbacks are answered at
 * once.
 */
#include "services/minigame/wxsdk.h"

#include <gmock/gmock.h>

namespace ravlo {
namespace {

TEST(WXSDK, WithoutAHostNothingIsLeftWaiting) {
    WXSDK& bridge = WXSDK::Instance();
    EXPECT_TRUE(bridge.Init().HasSucceeded());
    EXPECT_TRUE(bridge.Inited);
    EXPECT_EQ(bridge.ShowVideo().Result(), "Success");
    EXPECT_EQ(bridge.GetRank(BoardType::Day, 99).Result(), "{}");
    EXPECT_FALSE(bridge.CheckUserInfo().Result());
    EXPECT_FALSE(bridge.CheckPrivacySetting().Result());

    std::vector<std::string> heard;
    bridge.GetAdById("Gift", [&](const std::string& reply) { heard.push_back(reply); });
    bridge.GetAdById("Gift");
    // The permission is refused immediately, while the tap is held until AfterBounceUp, hence "no"
    // before "tap".
    bridge.BounceUp(
        {}, [&] { heard.emplace_back("tap"); }, [&](bool granted) { heard.emplace_back(granted ? "yes" : "no"); });
    bridge.AfterBounceUp();
    EXPECT_THAT(heard, testing::ElementsAre("Success", "no", "tap"));
}

}  // namespace
}  // namespace ravlo
