// Keeps the online leaderboards for the rest of the run, with the player's latest local scores merged in.
#pragma once

#include <deque>
#include <map>
#include <utility>

#include "framework/saves/player_info_mode.h"
#include "framework/util/enums.h"
#include "framework/util/singleton.h"
#include "services/action_list.h"
#include "services/host_features.h"
#include "services/remote_rank_data.h"

namespace ravlo {

class RankDataManager : public Singleton<RankDataManager> {
public:
    // What GetSelfRankIndex answers in place of a place.
    static constexpr int NotRanked = -1;
    static constexpr int NotLoaded = -2;

    RankDataManager();

    void Init() { IsInit = true; }

    // A load that fails leaves its page as it was, and ends LoadAllData there.
    engine::Task<> LoadAllData();
    engine::Task<> LoadGlobalData() { return Load(RankPageEnum::Global); }
    engine::Task<> LoadDayData() { return Load(RankPageEnum::Day); }
    engine::Task<> LoadKillData() { return Load(RankPageEnum::Kill); }
    engine::Task<> LoadEndlessData() { return Load(RankPageEnum::Endless); }
    engine::Task<> LoadBountyData() { return Load(RankPageEnum::Bounty); }

    // The page, freshly sorted; null until it is loaded.
    const RemoteRankData* GetData(RankPageEnum page);
    // The player's place, from 0.
    int GetSelfRankIndex(RankPageEnum page);
    // The player's own entry on any loaded page; null when there is none.
    const MyRankeItemData* GetSelfData();

    void ReSortGlobalData() { ReSort(RankPageEnum::Global); }
    void ReSortDayData() { ReSort(RankPageEnum::Day); }
    void ReSortKillData() { ReSort(RankPageEnum::Kill); }
    void ReSortEndlessData() { ReSort(RankPageEnum::Endless); }
    void ReSortBountyData() { ReSort(RankPageEnum::Bounty); }
    // Told of new local scores. There is nothing to do, since every GetData merges them in.
    void UpdateRankData() {}

    // Listeners hear each time their page has been loaded: SetCallBack(page, {this, &Page::Refresh}).
    void SetCallBack(RankPageEnum page, const OwnedAction& action) { rankCallBack[page].Add(action); }
    void RemoveCallBack(RankPageEnum page, const OwnedAction& action) { rankCallBack[page].Remove(action); }
    void TriggerCallBack(RankPageEnum page) { rankCallBack[page].Run(); }

    bool IsInit = false;
    int RefreshTimeSecond = 300;
    // The loaded pages, in the order in which they first arrived.
    std::deque<std::pair<RankPageEnum, RemoteRankData>> DateMap;
    // By user id, the built-in head that stands for a user without a picture.
    std::map<std::string, std::string> HeadUrlMap;
    // Who answers the requests: the service facade, unless a build has a leaderboard service of its own.
    std::function<engine::Task<std::string>(const RankRequest&)> Service;

private:
    engine::Task<> Load(RankPageEnum page);
    RemoteRankData Read(std::string_view answer);
    RemoteRankData* Find(RankPageEnum page);
    void ReSort(RankPageEnum page);

    PlayerInfoMode playerInfoMode;
    std::map<RankPageEnum, ActionList> rankCallBack;
};

}  // namespace ravlo
