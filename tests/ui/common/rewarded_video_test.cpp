/*
 * Offers videos through RewardedVideo, ends them by hand on a scripted channel, and checks which
 * actions run and in what order. The actions write do_ lines to the log beside the ad_ events, and
 * Steps() hands out the lines added since it was last called, so a test reads them after each
 * stage. The pending guard and the time scale are shared by all offers, whichever page makes them,
 * so every way an offer can end has to release both.
 */
#include "ui/common/rewarded_video.h"

#include "engine/core/log.h"
#include "support/log_watch.h"
#include "support/page_fixture.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// The analytics events reach the log, so the actions write there too and one list has the order of both.
class RewardedVideos : public PageTest {
protected:
    RewardedVideos() { BootToMenu(); }

    void Offer(const VideoOffer& offer = {}) const {
        // Makes an action that logs its step. The lambda keeps just the pointer, which stays valid
        // because the steps are string literals.
        const auto note = [](const char* step) { return [step] { Log::Info("do_{}", step); }; };
        video.Offer(offer, {.grant = note("grant"), .show = note("show"), .fail = note("fail")});
    }

    // Those since the last call.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (; linesRead < log.Lines().size(); ++linesRead) {
            const std::string& line = log.Lines()[linesRead];
            if (line.starts_with("ad_") || line.starts_with("do_")) steps.push_back(line);
        }
        return steps;
    }

    // Held in an optional so that a test can destroy the owner while the video object lives on. It
    // must stay declared above the video, which is built from it.
    std::optional<Tracked> page{std::in_place};
    const RewardedVideo video{*page};

private:
    const LogWatch log;
    std::size_t linesRead = 0;
};

TEST_F(RewardedVideos, EachOutcomeRunsItsActionsAndReportsInOrder) {
    Offer();
    EXPECT_THAT(Steps(), ElementsAre("ad_watch_click"));
    channel.FinishVideo();
    // The start is reported along with the outcome, not when the offer is made, and by default it
    // follows the actions.
    EXPECT_THAT(Steps(), ElementsAre("do_grant", "do_show", "ad_watch_start", "ad_watch_finish"));

    Offer({.reportsFirst = true});
    channel.FinishVideo();
    EXPECT_THAT(Steps(), ElementsAre("ad_watch_click", "ad_watch_start", "ad_watch_finish", "do_grant", "do_show"));

    Offer({.report = VideoOffer::Report::Nothing});
    channel.FinishVideo();
    EXPECT_THAT(Steps(), ElementsAre("do_grant", "do_show"));

    Offer();
    channel.FailVideo();
    // A failure still reports the start, but no finish.
    EXPECT_THAT(Steps(), ElementsAre("ad_watch_click", "do_fail", "ad_watch_start"));

    // With no video ready the click is reported and no action runs, not even the one for failure.
    channel.videoReady = false;
    Offer();
    EXPECT_THAT(Steps(), ElementsAre("ad_watch_click"));
}

TEST_F(RewardedVideos, OneVideoHoldsOffEveryPageAndPaysAfterItsOwnHasGone) {
    Offer();
    // Drops the click of the first offer, so that the list below shows what the refused ones add.
    Steps();
    Offer();
    RewardedVideo(Owner::Process()).Offer({.holdsTime = true}, {});
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(channel.PendingVideos(), 1u);
    // The refused offer asked to hold the time, and must not have stopped it.
    EXPECT_EQ(Time::Scale(), 1);

    page.reset();
    channel.FinishVideo();
    // The reward and the reports outlive the page, but the show action is dropped with it.
    EXPECT_THAT(Steps(), ElementsAre("do_grant", "ad_watch_start", "ad_watch_finish"));
}

TEST_F(RewardedVideos, EveryOutcomeFreesTheGuardAndTheTime) {
    const auto isHeld = [] { return RewardedVideo::IsPending() && Time::Scale() == 0; };
    const auto isFree = [] { return !RewardedVideo::IsPending() && Time::Scale() == 1; };
    for (const auto end : {&ScriptedChannel::FinishVideo, &ScriptedChannel::FailVideo}) {
        Offer({.holdsTime = true});
        EXPECT_TRUE(isHeld());
        (channel.*end)();
        EXPECT_TRUE(isFree());
    }

    // The guard and the time must come free even when the reward throws.
    video.Offer({.holdsTime = true}, {.grant = [] { throw Error("a reward that fails"); }});
    channel.FinishVideo();
    EXPECT_TRUE(isFree());

    Configure("MainVideoToast", "0");
    Offer({.holdsTime = true, .asksFirst = true});
    EXPECT_TRUE(isFree()) << "the dialogue is never confirmed";

    channel.videoReady = false;
    Offer({.holdsTime = true});
    EXPECT_TRUE(isFree());
}

}  // namespace
}  // namespace ravlo
