// The front object's more-games page, push items, cross-promotion and side bar.
#pragma once

#include "services/sdk/front/channel_link.h"

namespace plurn {

// Passes the game's promotion requests to the channel, all of them through `Forward`. Without a
// channel the flags are false, texts and lists are empty, and neither `success` nor `fail` is
// called, so ask the matching flag first where there is one.
class PromotionFront : protected virtual ChannelLink {
public:
    bool HasMoreGame() { return Forward(&BaseSdk::HasMoreGame); }
    void OpenMoreGame() { Forward(&BaseSdk::OpenMoreGame); }

    // Push.
    void MPush_ReqItems(const std::string& planId, int count, Success<MPushReqItemsData> success, Failure fail) {
        Forward(&BaseSdk::MPush_ReqItems, planId, count, success, fail);
    }
    // Takes the whole content rather than an id, so keep the item that `MPush_ReqItems` delivered
    // until it is clicked.
    void MPush_ClickItem(const MPushContent& content, Success<> success, Failure fail) {
        Forward(&BaseSdk::MPush_ClickItem, content, success, fail);
    }
    bool IsRequirePushPermission() { return Forward(&BaseSdk::IsRequirePushPermission); }
    void OpenPush() { Forward(&BaseSdk::OpenPush); }
    // Empty text may mean that there is no channel, so it does not prove that the key is unknown.
    std::string GetPushRewardMessage(const std::string& key) { return Forward(&BaseSdk::GetPushRewardMessage, key); }

    // Cross-promotion.
    std::vector<CrossInfo> GetCrossList(const std::string& type, int count) {
        return Forward(&BaseSdk::GetCrossList, type, count);
    }
    // Reports nothing back; the caller cannot learn here whether the action was carried out.
    void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
        Forward(&BaseSdk::CrossAction, action, crossInfo, sceneId);
    }
    std::string GetCrossRewardMessage(const std::string& key) { return Forward(&BaseSdk::GetCrossRewardMessage, key); }

    // The host's side bar and its shortcuts.
    bool IsSupportSidebar() { return Forward(&BaseSdk::IsSupportSidebar); }
    bool IsEnterFromSidebar() { return Forward(&BaseSdk::IsEnterFromSidebar); }
    // This `fail` is a `Failure`, while those of `CreateShortcut` and `AddCommonUse` take no
    // arguments, so one handler does not fit all three.
    void NavigateToSidebar(Success<> success, Failure fail) { Forward(&BaseSdk::NavigateToSidebar, success, fail); }
    bool IsSupportShortcut() { return Forward(&BaseSdk::IsSupportShortcut); }
    void CreateShortcut(Success<> success, Action<> fail) { Forward(&BaseSdk::CreateShortcut, success, fail); }
    bool IsSupportCommonUse() { return Forward(&BaseSdk::IsSupportCommonUse); }
    void AddCommonUse(Success<> success, Action<> fail) { Forward(&BaseSdk::AddCommonUse, success, fail); }
};

}  // namespace plurn
