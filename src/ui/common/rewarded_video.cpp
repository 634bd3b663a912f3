/*
 * Takes a video offer through an optional dialogue to one of three endings: watched, cut short or
 * merely released. Offer packs up the request, and Request sets the shared pending flag, which
 * each ending clears before anything else. Rewards are run for the process, page updates only for
 * a living page.
 */
#include "ui/common/rewarded_video.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "framework/saves/player_info_mode.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

namespace {

void Report(const VideoOffer& offer, std::string_view event, const EventValues& details = {}) {
    if (offer.report == VideoOffer::Report::Nothing) return;
    EventValues values{{"ad_type", offer.adType}};
    if (offer.report == VideoOffer::Report::Full) values.insert(values.end(), details.begin(), details.end());
    SDKManager::Instance().Event(event, values);
}

void RunFor(Owner owner, const Action& action) {
    if (action && owner.IsAlive()) Guarded(owner, action);
}

}  // namespace

void RewardedVideo::Offer(VideoOffer offer, VideoActions actions) const {
    auto& sdk = SDKManager::Instance();
    const bool needsConsent = offer.asksFirst && sdk.MainVideoToast == "0";
    // Holds its own page handle, offer and actions instead of `this`, as the dialogue may be
    // answered after the page has gone.
    const Action request = [page = page, offer = std::move(offer), actions = std::move(actions)] {
        Request(page, offer, actions);
    };
    // Declining has no action: the pending flag is set only in Request, so there is nothing to
    // undo.
    needsConsent ? sdk.ShowModal("提示", "是否观看视频获得奖励!", request, nullptr) : request();
}

void RewardedVideo::Request(Owner page, const VideoOffer& offer, const VideoActions& actions) {
    // Checked after the dialogue, so that two offers confirmed in turn still start one video.
    if (TouchVideo) return;
    TouchVideo = true;
    if (offer.holdsTime) Time::SetScale(0);
    // Read before the reward, so that both closing events carry the stage at which the video was
    // asked for.
    const int stage = PlayerInfoMode().GetItem(PlayerInfoMode::Level);
    Report(offer, "ad_watch_click");

    const auto release = [holdsTime = offer.holdsTime] {
        TouchVideo = false;
        if (holdsTime) Time::SetScale(1);
    };
    const auto watched = [=] {
        // Goes first, so that an action which makes another offer is not turned away by the flag.
        release();
        if (offer.reportsFirst) ReportEnd(offer, stage, true);
        RunFor(Owner::Process(), actions.grant);
        RunFor(page, actions.show);
        if (!offer.reportsFirst) ReportEnd(offer, stage, true);
    };
    const auto cutShort = [=] {
        release();
        RunFor(page, actions.fail);
        ReportEnd(offer, stage, false);
    };
    // The third ending frees the flag and the clock, but neither pays nor reports.
    SDKManager::Instance().ShowVideo(watched, cutShort, release);
}

void RewardedVideo::ReportEnd(const VideoOffer& offer, int stage, bool watched) {
    Report(offer, "ad_watch_start", {{"guanqia_id", stage}});
    if (!watched) return;
    Report(offer, "ad_watch_finish", {{"n_time", SDKManager::Instance().VideoOverCount}, {"guanqia_id", stage}});
}

}  // namespace ravlo
