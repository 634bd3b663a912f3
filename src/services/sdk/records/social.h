// Rankings, sharing and the game club of the platforms that have them.
#pragma once

#include <utility>

#include "services/sdk/action.h"
#include "services/sdk/records/record.h"
#include "services/sdk/records/values.h"

namespace plurn {

// `maxRank` is 0 unless the caller sets it. The type also goes by the name `RankingInfo`, so a
// member added here appears there too.
struct RankData {
    std::string rankId, rankCategory, groupId;
    int maxRank = 0;
    PLURN_MEMBERS(rankId, rankCategory, groupId, maxRank)
};

using RankingInfo = RankData;

// The score to submit is an integer here, while `RankResponseInfo` brings scores back as text.
struct UpScore {
    std::string rankId, rankCategory, groupId;
    int score = 0;
    std::string extra;
    PLURN_MEMBERS(rankId, rankCategory, groupId, score, extra)
};

// `score` is text, so it must be converted before scores are compared: as texts, "9" sorts after
// "10".
struct RankResponseInfo {
    std::string userId, score, rankId, extra;
    PLURN_MEMBERS(userId, score, rankId, extra)
};

struct SnapshotPlayerInfo {
    std::string playerId, playerName;
    PLURN_MEMBERS(playerId, playerName)
};

// `value` is text whatever `dataType` is, so a numeric score has to be written out as digits
// first.
struct ImRankData {
    int dataType = 0;
    std::string value;
    int priority = 0;
    std::string zoneId, extra;
    PLURN_MEMBERS(dataType, value, priority, zoneId, extra)
};

// `dataType` and `zoneId` also appear in `ImRankData`, under the same JSON names.
struct ImRankListInfo {
    std::string rankType;
    int dataType = 0;
    std::string relationType, suffix, rankTitle, zoneId;
    PLURN_MEMBERS(rankType, dataType, relationType, suffix, rankTitle, zoneId)
};

struct ShareTaskDetailInfo {
    std::string uid, ext;
    PLURN_MEMBERS(uid, ext)
};

// The answer is kept as loose key and value pairs, so a host may send any set of them.
// `GetVideoId` picks out the one entry that has a reader here.
struct ShareAppSuccessResult {
    KVItems Data;
    PLURN_MEMBERS(Data)

    std::string GetVideoId() const;
};

// `diggCount` is text while `rank` is a number, so only the latter can be sorted on directly.
// `videoId` is what `NavigateToVideoView` hands to the front object.
struct VideoRankItem {
    std::string videoId, diggCount, coverUrl, source, userName;
    int rank = 0;
    std::string videoTag;
    PLURN_MEMBERS(videoId, diggCount, coverUrl, source, userName, rank, videoTag)

    void NavigateToVideoView(Success<> success, Action<> fail, Action<> complete) const;
};

struct VideoRankRsp {
    int code = 0;
    std::string codeMsg;
    // Optional, so that an absent list can be told from an empty one. `GetRankData` drops that
    // difference and returns a copy, so changes to its result do not reach this record.
    std::optional<std::vector<VideoRankItem>> data;
    PLURN_MEMBERS(code, codeMsg, data)

    std::vector<VideoRankItem> GetRankData() const { return data.value_or(std::vector<VideoRankItem>()); }
};

// Both members are 64 bits wide, and `value` can only be read together with its `dataType`.
struct GameClubDataByType {
    int64_t dataType = 0;
    int64_t value = 0;
    PLURN_MEMBERS(dataType, value)
};

using GameClubDataTypes = std::vector<std::pair<int64_t, std::string>>;
using GameClubData = std::optional<std::vector<GameClubDataByType>>;

// A host's native button into its game club. This one does nothing; a channel whose host has a club derives from it.
class GameClubButton {
public:
    // Virtual, so that a channel's own button is destroyed properly through a pointer to this
    // base.
    virtual ~GameClubButton() = default;

    // The empty bodies let a caller use the button without asking first whether the host has a
    // club.
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Destroy() {}
    virtual void SetShareStyle(const std::string& /*title*/, const std::string& /*imageUrl*/,
                               const std::string& /*imageUrlId*/) {}
};

}  // namespace plurn
