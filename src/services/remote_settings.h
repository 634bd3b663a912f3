// The values of the game that can be tuned without a new build. Start-up fills each from its key; the game reads the
// fields when it needs them. Texts are compared as texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ravlo {

class RemoteSettings {
public:
    RemoteSettings();

    // Fills every field from its key.
    void InitConfig();
    // The value that SetConfig has given the key, else `def`. This build has no server to ask.
    std::string GetConfigById(std::string_view key, std::string_view def) const;
    // Gives a key a value, now and for every later InitConfig. Throws for an unknown key or a malformed number.
    void SetConfig(std::string_view key, std::string_view value);

    // Lengths in seconds: the classic and themed matches, the other two, and the revive countdown.
    int limited = 90;
    int bounty = 90;
    int city = 90;
    int reviveTime = 10;

    // Extra time: how often a match offers it, and the seconds of each offer in turn.
    int GameAddTimeCount = 0;
    int BountyAddTimeCount = 0;
    int CityAddTimeCount = 0;
    std::vector<std::string> GameAddTimeSecond;
    std::vector<std::string> BountyAddTimeSecond;
    std::vector<std::string> CityAddTimeSecond;

    // Plays of a mode that need no video; -1 means all of them.
    int BimbalFreeCount = 0;
    int EndlessFreeCount = 0;
    int BountyFreeCount = 0;
    int CityFreeCount = 0;  // has no key

    std::string SkinAdTime;       // "0": one video buys any skin that is sold for videos
    std::string zengsongTime;     // how many gift packs are given away
    std::string MainVideoToast;   // "0": a dialogue comes before a video
    std::string MainProp;         // "0": boosts and gifts give coins; otherwise extra time
    std::string GameOverMode;     // "0": the revive page can be left at once; "1": it revives without a video
    std::string GamingProp;       // "1": the classic match offers its magnet and speed boosts
    std::string RewardMultiple;   // which of the two reward layouts
    std::string VideoIconStatus;  // "0": buttons that cost a video say so

    std::vector<int> BossLevels;               // by stage, in place of the stage table's, as far as it reaches
    std::vector<std::string> BlacklistOpenid;  // users who are kept off the leaderboards

    // Filled like the rest, but nothing goes by them.
    int PopAdTimer = 0;
    std::string IngRefresh;

private:
    std::map<std::string, std::string, std::less<>> given;
};

}  // namespace ravlo
