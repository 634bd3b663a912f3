/*
 * Holds the record methods that need more than the record itself, such as the front object, whose
 * header would otherwise be pulled into every user of the records.
 */
#include "services/sdk/records/social.h"

#include "services/sdk/plurn_sdk.h"

namespace plurn {

std::string ShareAppSuccessResult::GetVideoId() const {
    const auto entry = Data.find("videoId");
    // A missing key and a null value both give the empty text.
    return entry == Data.end() || entry->second.IsNull() ? "" : TextOf(entry->second);
}

void VideoRankItem::NavigateToVideoView(Success<> success, Action<> fail, Action<> complete) const {
    PlurnSdk::Instance().NavigateToVideoView(videoId, success, fail, complete);
}

}  // namespace plurn
