// The skin shop and the offers outside it, where videos come late or fail.
#include "framework/saves/shop_info_mode.h"
#include "support/page_fixture.h"

namespace ravlo {
namespace {

using namespace test;

class SkinShop : public PageTest {
protected:
    ShopInfoMode shop;
};

TEST_F(SkinShop, FreeGemsReachTheMenuThoughTheShopClosesDuringTheBurstOrTheVideo) {
    BootToMenu();
    Open(UINameEnum::Skin);
    Tap("skin_getGemBtn");
    channel.FinishVideo();
    RunSeconds(0.2f);
    // The page's own counter still shows 0 during the burst, though the gems are already due.
    // Closing the page now must not lose them, so the menu shows 5.
    EXPECT_EQ(TextOf("skin_gem/amountTxt"), "0");
    Tap("skin_closeBtn");
    EXPECT_EQ(TextOf("main_gem/amountTxt"), "5");

    Open(UINameEnum::Skin);
    Tap("skin_getGemBtn");
    // This time the page closes before the video ends, so the payment has to update the menu's
    // counter without the page: 5 + 5 = 10.
    Tap("skin_closeBtn");
    channel.FinishVideo();
    EXPECT_EQ(TextOf("main_gem/amountTxt"), "10");
}

TEST_F(SkinShop, ASkinThatCostsSeveralVideosCountsOnlyThoseWatchedToTheEnd) {
    Configure("SkinAdTime", "1");
    BootToMenu();
    Open(UINameEnum::Skin);
    Tap("skin_list/skin309");
    // A failed video must not count, so the loop begins at 0/3.
    channel.FailVideo();

    for (const char* progress : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextOf("skin_list/skin309/adUnlock/progress"), progress);
        EXPECT_FALSE(shop.HasSkin(309));
        Tap("skin_list/skin309");
        // The second tap comes while the first one's video is pending and may not add another.
        // Otherwise one visit could count twice.
        Tap("skin_list/skin309");
        ASSERT_EQ(channel.PendingVideos(), 1u);
        channel.FinishVideo();
    }
    EXPECT_TRUE(shop.HasSkin(309));
    EXPECT_FALSE(IsShown("skin_list/skin309/adUnlock"));
}

TEST_F(SkinShop, MatchesCountDownOnTheNextSkinAloneAndAFullCountPutsAllOnSale) {
    BootToMenu();
    shop.SetItem(ShopInfoMode::UnLockSkinCount, 2);
    Open(UINameEnum::Skin);
    // Two matches are done, so one of three remains for skin 306, the next in line. Skin 308 still
    // shows its full three.
    EXPECT_EQ(TextOf("skin_list/skin306/playUnlock/progress"), "开局1/3次");
    EXPECT_EQ(TextOf("skin_list/skin308/playUnlock/progress"), "开局3/3次");

    shop.SetItem(ShopInfoMode::UnLockSkinCount, 3);
    Open(UINameEnum::Skin);
    EXPECT_TRUE(IsShown("skin_list/skin306/gemUnlock"));
    EXPECT_TRUE(IsShown("skin_list/skin308/gemUnlock"));
}

TEST_F(SkinShop, OffersPayAfterTheirPagesHaveClosed) {
    BootToMenu();
    player.SetItem(PlayerInfoMode::NewGiftGet, "0");
    int closings = 0;
    Open(UINameEnum::NewGitfUI, {[&closings] { ++closings; }});
    Tap("ng_videoGetBtn");
    Tap("ng_closeBtn");
    channel.FinishVideo();
    // The callback runs when the page is closed and not again when the late video pays.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::NewGiftGet), "1");

    Open(UINameEnum::NewSkin);
    Tap("ns_videoGetBtn");
    Tap("ns_cancelBtn");
    channel.FinishVideo();
    // The late video has both unlocked skin 306 and put it among the owned ones.
    EXPECT_THAT(shop.GetSkin(), testing::ElementsAre(304, 305, 306));
    EXPECT_THAT(shop.GetUnLockSkin(), testing::ElementsAre(306));
}

TEST_F(SkinShop, AnUnlockedSkinStaysOnOfferUntilItsVideoHasBeenWatched) {
    BootToMenu();
    shop.SetItem(ShopInfoMode::UnLockSkinCount, 3);
    Open(UINameEnum::NewSkin);
    Tap("ns_videoGetBtn");
    // A failure leaves the page and its offer in place, so the same button works again without
    // reopening.
    channel.FailVideo();
    EXPECT_FALSE(shop.HasSkin(306));

    Tap("ns_videoGetBtn");
    channel.FinishVideo();
    EXPECT_TRUE(shop.HasSkin(306));
    // The count is spent by the finished video, and the next skin starts from zero.
    EXPECT_EQ(shop.GetItem(ShopInfoMode::UnLockSkinCount), 0);
    EXPECT_FALSE(IsOpen(UINameEnum::NewSkin));
}

TEST_F(SkinShop, WithNothingLeftToUnlockTheOfferOnlyResetsTheCount) {
    BootToMenu();
    while (shop.GetUnLockSkinId() != ShopInfoMode::NoSkin) shop.SetUnLockSkin(shop.GetUnLockSkinId());
    // A copy taken once the loop above has used up the skins, to show that the offer adds nothing.
    const std::vector<int> unlocked = shop.GetUnLockSkin();
    shop.SetItem(ShopInfoMode::UnLockSkinCount, 3);
    Open(UINameEnum::NewSkin);
    Tap("ns_videoGetBtn");
    Tap("ns_cancelBtn");
    EXPECT_EQ(channel.PendingVideos(), 0u);
    EXPECT_EQ(shop.GetUnLockSkin(), unlocked);
    // The count goes back to 0 although no skin was given; left at 3, it would stay full with
    // nothing to spend it on.
    EXPECT_EQ(shop.GetItem(ShopInfoMode::UnLockSkinCount), 0);
}

}  // namespace
}  // namespace ravlo
