// The front object's screen recording, sharing, rankings and game club.
#pragma once

#include "services/sdk/event.h"
#include "services/sdk/front/channel_link.h"

namespace plurn {

// Passes recording, sharing, rankings and the game club to the channel. Most operations use
// `Forward`, so without a channel they answer false or zero and run no action. The share tasks and
// the game club's data are different: they call `fail`, so their callers do hear of a missing
// channel. The three club numbers share one path, from `GetClubValue` through `GetGameClubData`
// and back to the entry with the wanted type.
class SocialFront : protected virtual ChannelLink {
public:
    // For a channel that records the screen to raise.
    static inline Event<> OnRecordCompleteEvent;

    // Screen recording.
    bool CanRecord() { return Forward(&BaseSdk::CanRecord); }
    // False covers both a refusal by the channel and the lack of one.
    bool StartRecord() { return Forward(&BaseSdk::StartRecord); }
    bool StopRecord() { return Forward(&BaseSdk::StopRecord); }
    // Zero is also the answer without a channel, so it does not show that a recording has just
    // begun.
    float GetRecordDuration() { return Forward(&BaseSdk::GetRecordDuration); }
    bool CanShareRecord() { return Forward(&BaseSdk::CanShareRecord); }
    // Three actions for three ways to end. Without a channel none of them runs, so ask
    // `CanShareRecord` before waiting for one.
    void ShareRecord(Success<> success, Failure fail, Action<> cancel, const std::string& title, const Texts& topics) {
        Forward(&BaseSdk::ShareRecord, success, fail, cancel, title, topics);
    }
    void ClearRecord() { Forward(&BaseSdk::ClearRecord); }

    // Sharing.
    void Share(Success<> success, Action<int, std::string> fail) { Share(std::nullopt, success, fail); }
    // An absent dictionary is not the same as an empty one: the shorter overload passes `nullopt`,
    // and the channel can tell the two apart.
    void Share(const std::optional<KVItems>& dictionary, Success<> success, Action<int, std::string> fail) {
        Forward(&BaseSdk::Share, dictionary, success, fail);
    }
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
        Forward(&BaseSdk::SetShareStyle, title, imageUrl, imageUrlId);
    }
    // Leaves the image's id empty and goes on to the overload with four arguments, so both forms
    // reach the channel by one call.
    void ShareApp(const std::string& title, const std::string& imageUrl, Success<> success) {
        ShareApp(title, imageUrl, "", success);
    }
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  Success<> success) {
        Forward(&BaseSdk::ShareApp, title, imageUrl, imageUrlId, success);
    }
    // There is no `fail` here or in the other `ShareApp` calls, so a caller must not depend on
    // hearing of a share that did not succeed.
    void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                           const std::string& query, Success<> success) {
        Forward(&BaseSdk::ShareAppWithQuery, title, imageUrl, imageUrlId, query, success);
    }
    void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          const std::string& taskId, const std::string& ext, Success<> success) {
        Forward(&BaseSdk::ShareAppWithTask, title, imageUrl, imageUrlId, taskId, ext, success);
    }
    void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                         Success<> success, Failure fail) {
        // `Forward` would drop both actions without a channel. The direct test lets the caller
        // finish with `NotSupport`.
        sdk ? sdk->UploadShareTask(taskId, fromUid, ext, success, fail) : Call(fail, NotSupport);
    }
    void GetShareTaskDetail(const std::string& taskId, Success<std::vector<ShareTaskDetailInfo>> success,
                            Failure fail) {
        sdk ? sdk->GetShareTaskDetail(taskId, success, fail) : Call(fail, NotSupport);
    }

    // Rankings of scores.
    void GetRankData(const RankData& rankData, Success<std::vector<RankResponseInfo>> success, Failure fail) {
        Forward(&BaseSdk::GetRankData, rankData, success, fail);
    }
    void UploadUserRankData(const UpScore& upScore, Success<> success, Failure fail) {
        Forward(&BaseSdk::UploadUserRankData, upScore, success, fail);
    }
    // One action carries both outcomes, as a flag and a text. It is not called without a channel.
    void SetImRankData(const ImRankData& imRankData, Action<bool, std::string> action) {
        Forward(&BaseSdk::SetImRankData, imRankData, action);
    }
    void ShowImRankList(const ImRankListInfo& imRankListInfo, Action<bool, std::string> action) {
        Forward(&BaseSdk::ShowImRankList, imRankListInfo, action);
    }
    // Gives back a copy with the same entries in the same order; nothing is converted, and an
    // empty list stays empty.
    static std::vector<RankResponseInfo> ConvertToRankData(const std::vector<RankResponseInfo>& responseInfos) {
        return responseInfos;
    }

    // Rankings of shared videos.
    bool CanShareVideoToRank() { return Forward(&BaseSdk::CanShareVideoToRank); }
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const Texts& topics, Success<ShareAppSuccessResult> success, Failure fail, Action<> cancel) {
        Forward(&BaseSdk::ShareVideoToRank, title, desc, tag, topics, success, fail, cancel);
    }
    void RequestVideoLikeRank(const std::string& tag, Success<VideoRankRsp> success, Failure fail, int numOfTop,
                              RankType rankType, bool showToast) {
        Forward(&BaseSdk::RequestVideoLikeRank, tag, success, fail, numOfTop, rankType, showToast);
    }
    // Unlike `RequestVideoLikeRank`, this takes no `RankType`.
    void RequestVideoTimeRank(const std::string& tag, Success<VideoRankRsp> success, Failure fail, int numOfTop,
                              bool showToast) {
        Forward(&BaseSdk::RequestVideoTimeRank, tag, success, fail, numOfTop, showToast);
    }
    // Without a channel even `complete` is not called, so do not leave clean-up to it alone.
    void NavigateToVideoView(const std::string& videoId, Success<> success, Action<> fail, Action<> complete) {
        Forward(&BaseSdk::NavigateToVideoView, videoId, success, fail, complete);
    }

    // The game club. There is always a button, if only one that does nothing.
    std::unique_ptr<GameClubButton> CreateGameClubButton(int left, int top, int width, int height,
                                                         const std::string& imageUrl);
    // The failure for a missing channel is raised here, and `GetClubValue` hands its own `fail` to
    // this method, so the three number requests below report it as well.
    void GetGameClubData(const GameClubDataTypes& dataTypeList, Success<GameClubData> success, Failure fail) {
        sdk ? sdk->GetGameClubData(dataTypeList, success, fail) : Call(fail, NoSupport);
    }
    // Asks for type 1 alone and hands on the value of the entry whose `dataType` is 1; if the
    // answer has no such entry, `fail` is called.
    void GetGameClubDataJoinTime(Success<int64_t> success, Failure fail) { GetClubValue(JoinTime, success, fail); }
    void GetGameClubDataPostLikeNumber(Success<int64_t> success, Failure fail) {
        GetClubValue(PostLikeNumber, success, fail);
    }
    void GetGameClubDataPostPublishNumber(Success<int64_t> success, Failure fail) {
        GetClubValue(PostPublishNumber, success, fail);
    }

private:
    // Each number is used twice, in the request and in the search through the answer, so it has to
    // match the `dataType` that the channel reports.
    static constexpr int64_t JoinTime = 1, PostLikeNumber = 4, PostPublishNumber = 6;

    // Calls `success` with the value of the first matching entry; further entries of the same type
    // are ignored.
    void GetClubValue(int64_t dataType, Success<int64_t> success, Failure fail);
};

}  // namespace plurn
