/*
 * Starts every listed table loading and signals once the count of finished ones reaches DataCount.
 */
#include "framework/tables/data_manager.h"

#include "framework/tables/rows.h"

namespace ravlo {
namespace {

template <class... Rows>
void LoadAll() {
    // A type added to the list without raising DataCount would let the signal come before the last
    // table, so it fails to build.
    static_assert(sizeof...(Rows) == DataManager::DataCount);
    (Rows::Init(&DataManager::Complete), ...);
}

}  // namespace

void DataManager::Init() {
    LoadAll<BossStageData, BossStageBimbalData, CdkData, CityData, MileageData, RankData, RemoteConfig,
            SkinStageRewardData, SnackSkinData, TitleData, WorldRankingRewardData>();
}

void DataManager::Complete() {
    ++completeCount;
    if (IsComplete()) CompleteHandler();
}

}  // namespace ravlo
