// What a channel may offer to bring players together: screen recordings, sharing, rankings and the game club.
#pragma once

#include <memory>

#include "services/sdk/contract/default.h"
#include "services/sdk/enums.h"
#include "services/sdk/records/social.h"

namespace plurn {

// Answers for a platform without social features, so that game code can run the same path
// everywhere. Queries give false or a zero duration, and operations with a failure callback report
// that they are not supported. The ShareApp family has only a success callback and leaves it
// uncalled, so a caller must not hold up the game for it. Two methods go further:
// NavigateToVideoView also calls its completion action, and CreateGameClubButton returns a real
// object. Arguments are logged on the way, apart from the callbacks and the club's data types.
class SocialContract {
public:
    virtual ~SocialContract() = default;

    // Screen recording.
    virtual bool CanRecord() { return Default(__func__).False(); }
    // False means that no recording began, so a caller must not count on StopRecord or ShareRecord
    // afterwards.
    virtual bool StartRecord() { return Default(__func__).False(); }
    virtual bool StopRecord() { return Default(__func__).False(); }
    // Answer returns the type of its argument, and the f suffix keeps that a float.
    virtual float GetRecordDuration() { return Default(__func__).Answer(0.0f); }
    virtual bool CanShareRecord() { return Default(__func__).False(); }
    // Lack of support goes to fail with a text. The cancel action is not used, since no player has
    // turned anything down.
    virtual void ShareRecord(Success<>, Failure fail, Action<> /*cancel*/, const std::string& title,
                             const Texts& topics) {
        Default(__func__, title, topics).Fail(fail, NoSupport);
    }
    virtual void ClearRecord() { Default(__func__).Ignore(); }

    // Sharing.
    virtual void Share(const std::optional<KVItems>& dictionary, Success<>, Action<int, std::string> fail) {
        // This callback takes a number before its text, unlike the Failure callbacks here, so -1
        // is passed first.
        Default(__func__, dictionary).Fail(fail, -1, "不支持分享");
    }
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
        Default(__func__, title, imageUrl, imageUrlId).Ignore();
    }
    // There is no failure callback, and calling success would claim a share that never took place,
    // so the caller hears nothing. The same holds for ShareAppWithQuery and ShareAppWithTask.
    virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          Success<>) {
        Default(__func__, title, imageUrl, imageUrlId).Ignore();
    }
    virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                   const std::string& query, Success<>) {
        Default(__func__, title, imageUrl, imageUrlId, query).Ignore();
    }
    virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                  const std::string& taskId, const std::string& ext, Success<>) {
        Default(__func__, title, imageUrl, imageUrlId, taskId, ext).Ignore();
    }
    virtual void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                                 Success<>, Failure fail) {
        Default(__func__, taskId, fromUid, ext).Fail(fail, NotSupport);
    }
    // Refuses instead of giving an empty list, which would look like a task without any entries.
    virtual void GetShareTaskDetail(const std::string& taskId, Success<std::vector<ShareTaskDetailInfo>>,
                                    Failure fail) {
        Default(__func__, taskId).Fail(fail, NotSupport);
    }

    // Rankings of scores.
    virtual void GetRankData(const RankData& rankData, Success<std::vector<RankResponseInfo>>, Failure fail) {
        Default(__func__, rankData).Fail(fail, NoSupport);
    }
    virtual void UploadUserRankData(const UpScore& upScore, Success<>, Failure fail) {
        Default(__func__, upScore).Fail(fail, NoSupport);
    }
    // One action serves both outcomes: false marks the failure and the text gives the reason.
    // ShowImRankList answers in the same way.
    virtual void SetImRankData(const ImRankData& imRankData, Action<bool, std::string> action) {
        Default(__func__, imRankData).Fail(action, false, "SetImRankData 空实现!");
    }
    virtual void ShowImRankList(const ImRankListInfo& imRankListInfo, Action<bool, std::string> action) {
        Default(__func__, imRankListInfo).Fail(action, false, "ShowImRankList 空实现!");
    }

    // Rankings of shared videos.
    virtual bool CanShareVideoToRank() { return Default(__func__).False(); }
    // Of the three callbacks only fail is used, as in ShareRecord.
    virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                  const Texts& topics, Success<ShareAppSuccessResult>, Failure fail,
                                  Action<> /*cancel*/) {
        Default(__func__, title, desc, tag, topics).Fail(fail, NotSupport);
    }
    virtual void RequestVideoLikeRank(const std::string& tag, Success<VideoRankRsp>, Failure fail, int numOfTop,
                                      RankType rankType, bool showToast) {
        // rankType is logged by name, so the line shows Week and not 1.
        Default(__func__, tag, numOfTop, NameOf(rankType), showToast).Fail(fail, NotSupport);
    }
    virtual void RequestVideoTimeRank(const std::string& tag, Success<VideoRankRsp>, Failure fail, int numOfTop,
                                      bool showToast) {
        Default(__func__, tag, numOfTop, showToast).Fail(fail, NotSupport);
    }
    virtual void NavigateToVideoView(const std::string& videoId, Success<>, Action<> fail, Action<> complete) {
        Default(__func__, videoId).Fail(fail);
        // Runs after fail, not instead of it: a caller that passes both gets fail first and then
        // complete, so work that is due after either outcome belongs in complete.
        Call(complete);
    }

    // The game club.
    virtual std::unique_ptr<GameClubButton> CreateGameClubButton(int left, int top, int width, int height,
                                                                 const std::string& imageUrl) {
        Default(__func__, left, top, width, height, imageUrl).Ignore();
        // An empty button and not null, so the caller may use the result without a check. The
        // unique_ptr makes the caller its owner.
        return std::make_unique<GameClubButton>();
    }
    // The list of wanted types is left out of the log line.
    virtual void GetGameClubData(const GameClubDataTypes& /*dataTypeList*/, Success<GameClubData>, Failure fail) {
        Default(__func__).Fail(fail, NoSupport);
    }
};

}  // namespace plurn
