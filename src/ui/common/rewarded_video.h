// The road from a page's video button to its reward: confirmation, analytics, the busy guard and the time scale.
#pragma once

#include <string>

#include "framework/events/param_list.h"

namespace ravlo {

struct VideoOffer {
    enum class Report {
        // With the stage and the count of videos.
        Full,
        TypeOnly,
        Nothing,
    };

    // The offer's name in the analytics events.
    std::string adType;
    // Game time stands still while the video runs.
    bool holdsTime = false;
    // A dialogue comes first, if the remote configuration asks for one.
    bool asksFirst = false;
    Report report = Report::Full;
    // Whether a watched video is reported before its reward is given, instead of after.
    bool reportsFirst = false;
};

// The answer may come long after the page has closed. Any of these may be left out.
struct VideoActions {
    // Pays what was earned, whatever has become of the page. It must not refer to the page.
    Action grant;
    // These run only while the page exists: the first after `grant`, the second if the video was cut short.
    Action show;
    Action fail;
};

class RewardedVideo {
public:
    explicit RewardedVideo(engine::Owner page) : page(page) {}
    RewardedVideo(const RewardedVideo&) = delete;

    // Ignored while a video is pending.
    void Offer(VideoOffer offer, VideoActions actions) const;

    // Whether any page's video is under way. Whatever else could claim the same reward should wait while one is.
    static bool IsPending() { return TouchVideo; }

    // "ad_watch_start", and for a watched video "ad_watch_finish".
    static void ReportEnd(const VideoOffer& offer, int stage, bool watched);

private:
    static void Request(engine::Owner page, const VideoOffer& offer, const VideoActions& actions);

    // One for all pages, so that closing a page and opening it again does not get round it.
    static inline bool TouchVideo = false;
    engine::Owner page;
};

}  // namespace ravlo
