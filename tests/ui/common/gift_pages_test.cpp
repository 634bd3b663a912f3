// The daily gifts, and the rewards that the host's features lead to.
#include "engine/core/clock.h"
#include "framework/saves/gift_modes.h"
#include "framework/saves/reward_modes.h"
#include "modes/gaming_base_manager.h"
#include "support/page_fixture.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

// Plays the gift, sharing and side bar pages through real taps and checks what they pay. Videos
// stay pending until the test ends them through `channel`, so a test can close a page while its
// reward is still open. Saves and configuration that should apply from the start are set before
// BootToMenu. DailyGift runs its tests once for each of the two pages, with that page's two
// payments.
struct Gift {
    std::string_view page;
    int firstCoins;
    int secondCoins;
};

class DailyGift : public PageTest, public testing::WithParamInterface<Gift> {
protected:
    void SetUp() override {
        BootToMenu();
        Open(GetParam().page);
    }

    static float BarWidth() { return Element("gift_bar").Require<Rect>().Size().x; }
};

TEST_P(DailyGift, APressAfterTheSecondGiftPaysNothing) {
    // The first round earns the first gift and the second round the second, with the bar growing
    // from 223 to 446.
    for (const float width : {223.0f, 446.0f}) {
        Tap("gift_getBtn");
        channel.FinishVideo();
        // This third press comes after both gifts are paid, so it must neither start a video nor
        // change the coins.
        if (width == 446) Tap("gift_getBtn");
        RunSeconds(1);
        EXPECT_FLOAT_EQ(BarWidth(), width);
    }
    EXPECT_EQ(channel.PendingVideos(), 0u);
    // For the first page this is 1600 + 4800 = 6400.
    EXPECT_EQ(Coins(), GetParam().firstCoins + GetParam().secondCoins);
    EXPECT_FALSE(IsShown("gift_getBtn"));
}

TEST_P(DailyGift, AFailedVideoPaysNothingAndALateOnePaysOnceAfterThePageHasClosed) {
    Tap("gift_getBtn");
    channel.FailVideo();
    EXPECT_EQ(Coins(), 0);

    // This video is left pending while the page closes and opens again. The press on the new page
    // must not start another, hence the single pending video below.
    Tap("gift_getBtn");
    Tap("gitf_closeBtn");
    Open(GetParam().page);
    Tap("gift_getBtn");
    Tap("gitf_closeBtn");
    ASSERT_EQ(channel.PendingVideos(), 1u);
    // No gift page is open now, so the payment must not depend on one; the menu's coin label must
    // still follow.
    channel.FinishVideo();
    EXPECT_EQ(Coins(), GetParam().firstCoins);
    EXPECT_NE(TextOf("main_coin/amountTxt"), "0");
}

INSTANTIATE_TEST_SUITE_P(Both, DailyGift,
                         testing::Values(Gift{UINameEnum::CoinGiftUI, 1600, 4800},
                                         Gift{UINameEnum::GiftUI, 2000, 4000}));

using GiftPages = PageTest;

TEST_F(GiftPages, TheFreePacksAreGivenOnceAndMayHoldNoCoins) {
    // The 3 set here appears in the button's text and in the saved gift count below.
    Configure("zengsongTime", "3");
    Configure("MainProp", "1");
    BootToMenu();
    Open(UINameEnum::GiftUI);
    EXPECT_EQ(TextOf("gift_freegetBtn/lab"), "免费领3份");
    Tap("gift_freegetBtn");
    EXPECT_FALSE(IsOpen(UINameEnum::GiftUI));
    EXPECT_EQ(GiftMode().GetItem(GiftMode::GiftCount), 3);
    EXPECT_EQ(Coins(), 0);

    Open(UINameEnum::GiftUI);
    // With the free packs taken, the page offers the ordinary gift button instead.
    EXPECT_FALSE(IsShown("gift_freegetBtn"));
    EXPECT_TRUE(IsShown("gift_getBtn"));
}

TEST_F(GiftPages, TheGiftPackClosesItselfOnceAMatchHasBegun) {
    BootToMenu();
    // The match starts while the menu is still open, so its gift button can still be tapped.
    SceneBase::Active<GamingBaseManager>()->GameStart();
    Tap("main_giftBtn");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen(UINameEnum::GiftUI));
}

TEST_F(GiftPages, SharingPaysOnTheReturnOnceADay) {
    // Stands in for the host bringing the game back to the front, which is when a share pays.
    const auto comeBack = [] { SDKManager::Instance().OnShowList.Run(); };
    BootToMenu();
    Open(UINameEnum::WelfareCenterUI);
    Tap("getbtn");
    // The tap alone pays nothing; the coins wait for the return.
    EXPECT_EQ(Coins(), 0);
    comeBack();
    EXPECT_EQ(TextOf("getbtn/lab"), "已经领");
    // A second share on the same day adds nothing, so the total stays at 1000.
    Tap("getbtn");
    comeBack();
    EXPECT_EQ(Coins(), 1000);
    Tap("wc_closeBtn");

    // A day later the reward is open again, and 1000 + 1000 shows as "2K".
    Clock::Simulate(Clock::Now() + MillisecondsPerDay);
    Open(UINameEnum::WelfareCenterUI);
    EXPECT_TRUE(IsShown("getbtn/RedDot"));
    Tap("getbtn");
    // Closed before the return, so the payment must arrive without the page.
    Tap("wc_closeBtn");
    comeBack();
    EXPECT_EQ(TextOf("main_coin/amountTxt"), "2K");
}

TEST_F(GiftPages, TheSideBarPaysOnceAndOnlyAfterAnEntryThroughIt) {
    BootToMenu();
    Open(UINameEnum::NavigateToSceneUI);
    Tap("nav_get");
    EXPECT_EQ(TextOf("nav_getLab"), "进入侧边栏");
    EXPECT_EQ(Coins(), 0);

    // Sets the saved flag that marks an entry through the side bar, which turns the button into a
    // claim.
    NavigateToSceneMode().SetItem(NavigateToSceneMode::IsNavigateToScene, 1);
    Open(UINameEnum::NavigateToSceneUI);
    EXPECT_EQ(TextOf("nav_getLab"), "领取");
    Tap("nav_get");
    // The repeated tap must not pay again: the menu still shows "1K".
    Tap("nav_get");
    EXPECT_EQ(TextOf("nav_getLab"), "已领取");
    EXPECT_EQ(TextOf("main_coin/amountTxt"), "1K");
}

}  // namespace
}  // namespace ravlo
