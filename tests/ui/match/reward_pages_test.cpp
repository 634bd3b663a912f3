/*
 * Drives the reward pages Reward and EndlessRewardUI through the buttons a player presses and
 * checks the coins, gems and skin count that result. Each test opens a page with a gem count and a
 * coin amount, as in {1, 1000}. StopOn starts a video on a chosen multiplier, and the channel then
 * finishes or fails it. The payment must follow the video's outcome, whatever else is pressed and
 * even when the page has gone.
 */
#include "framework/saves/shop_info_mode.h"
#include "framework/tables/rows.h"
#include "support/page_fixture.h"

namespace ravlo {
namespace {

using namespace test;

class RewardPages : public PageTest {
protected:
    RewardPages() { BootToMenu(); }

    static std::string Offer() { return TextOf("reward_afterAdRewardTxt"); }

    // The pointer moves on while the finger is down, so this is done as it enters the zone.
    static void StopOn(std::string_view offer) {
        // If the pointer already stood in the zone, the second wait would end at once, perhaps
        // just before the pointer leaves. Waiting first for another offer makes the tap follow a
        // fresh entry. A failed ASSERT here leaves this helper, not the calling test.
        ASSERT_TRUE(RunUntil([=] { return Offer() != offer; }));
        ASSERT_TRUE(RunUntil([=] { return Offer() == offer; }));
        Tap("reward_adRewardBtn");
    }

    static void TapBothClaims() {
        Tap("reward_adRewardBtn");
        Tap("reward_cancelBtn");
    }

    static void Close(std::string_view page) { GameUICtr::Instance().CloseUI(page); }
};

TEST_F(RewardPages, ThePointerPassesEveryMultiplierThereAndBack) {
    Open(UINameEnum::EndlessRewardUI, {0, 1000});
    std::string seen = Offer();
    // A label is added when it differs from the last one recorded, so frames spent within one zone
    // count once.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        if (!seen.ends_with(Offer())) seen += Offer();
    }
    // Two full round trips, thirteen labels in all, so the pointer's pace is checked as well as
    // its order.
    EXPECT_EQ(seen, "2K3K4K5K4K3K2K3K4K5K4K3K2K");
}

TEST_F(RewardPages, AVideoMultipliesTheCoinsOnceHoweverTheButtonsArePressed) {
    Open(UINameEnum::EndlessRewardUI, {1, 1000});
    StopOn("5K");
    RunSeconds(0.5);
    TapBothClaims();
    // StopOn has already started a video, so neither claim may start another or pay the plain
    // amount meanwhile.
    EXPECT_EQ(channel.PendingVideos(), 1u);
    EXPECT_EQ(Coins(), 0);

    channel.FinishVideo();
    RunSeconds(1);
    TapBothClaims();
    EXPECT_EQ(channel.PendingVideos(), 0u);
    EXPECT_TRUE(RunUntil([] { return TextOf("reward_coin/amountTxt") == "5K"; }));
    EXPECT_TRUE(RunUntil([] { return SDKManager::Instance().HasGameed; }));
    // 1000 coins times 5, with nothing added by the two presses after the video.
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Gem), 1);
}

TEST_F(RewardPages, AfterAFailedOrAbsentVideoThePlainClaimStillPays) {
    Open(UINameEnum::Reward, {0, 1000});
    StopOn("3K");
    // The first video fails and no second one is ready, so the pair of taps can pay only through
    // the cancel button: the plain 1000, not 3000.
    channel.FailVideo();
    channel.videoReady = false;
    RunSeconds(0.5);
    EXPECT_EQ(Offer(), "3K");
    TapBothClaims();
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(RewardPages, AVideoThatOutlastsItsPageStillPays) {
    Open(UINameEnum::Reward, {0, 1000});
    StopOn("4K");
    Close(UINameEnum::Reward);
    RunFrames();
    channel.FinishVideo();
    EXPECT_EQ(Coins(), 4000);
}

TEST_F(RewardPages, EveryGemBringsTheNextSkinAThirdNearer) {
    ShopInfoMode shop;
    const struct {
        int gems, count;
        // A match without a gem leaves the count at 1 and shows reward_displayImg in place of a
        // percentage, which the check below turns into an empty text.
        std::string_view progress;
    } matches[] = {{1, 1, "33%"}, {0, 1, ""}, {1, 2, "66%"}, {1, 3, "100%"}};
    for (const auto& match : matches) {
        Open(UINameEnum::Reward, {match.gems, 100});
        EXPECT_EQ(shop.GetItem(ShopInfoMode::UnLockSkinCount), match.count);
        RunSeconds(0.2);
        EXPECT_EQ(IsShown("reward_displayImg") ? "" : TextOf("prize/newskin_progressTxt"), match.progress);
        EXPECT_EQ(IsOpen(UINameEnum::NewSkin), match.count == 3);
        Close(UINameEnum::Reward);
    }

    // With each skin of the table unlocked there is nothing to work towards, so even a match with
    // a gem must leave the count at 0.
    for (const SnackSkinData& skin : SnackSkinData::GetAllData()) shop.SetUnLockSkin(skin.Id);
    shop.SetItem(ShopInfoMode::UnLockSkinCount, 0);
    Open(UINameEnum::Reward, {1, 100});
    EXPECT_TRUE(IsShown("reward_displayImg"));
    EXPECT_EQ(shop.GetItem(ShopInfoMode::UnLockSkinCount), 0);
}

}  // namespace
}  // namespace ravlo
