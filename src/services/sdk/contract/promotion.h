// The ways in which a channel may lead to other games and back: more games, push items, cross-promotion, the side bar.
#pragma once

#include "services/sdk/contract/default.h"
#include "services/sdk/enums.h"
#include "services/sdk/records/promotion.h"

namespace plurn {

// Makes a channel without promotion look like one that has nothing to offer: support queries
// answer false, lists come back empty and commands are only logged. Requests that can fail are
// answered through their failure callback, so no caller is left waiting. A caller should ask a
// query such as IsSupportSidebar before it shows the matching button, and a channel should
// override the query and the action together.
class PromotionContract {
public:
    virtual ~PromotionContract() = default;

    virtual bool HasMoreGame() {
        SdkLog::Log("[BaseSdk] HasMoreGame 不支持，返回false");
        return false;
    }
    virtual void OpenMoreGame() { SdkLog::Log("[BaseSdk] OpenMoreGame 默认不实现"); }

    // Push.
    virtual void MPush_ReqItems(const std::string& planId, int count, Success<MPushReqItemsData>, Failure fail) {
        Default(__func__, planId, count).Fail(fail, NoSupport);
    }
    virtual void MPush_ClickItem(const MPushContent& content, Success<>, Failure fail) {
        Default(__func__, content).Fail(fail, NoSupport);
    }
    virtual bool IsRequirePushPermission() { return Default(__func__).False(); }
    virtual void OpenPush() { Default(__func__).Ignore(); }
    virtual std::string GetPushRewardMessage(const std::string& key) { return Default(__func__, key).Answer(""); }

    // Cross-promotion.
    virtual std::vector<CrossInfo> GetCrossList(const std::string& type, int count) {
        // Asking for 5 entries gives none, so callers must take count as a wish and not as a
        // promise. The vector's type is spelled out because Answer deduces its return type from
        // the argument.
        return Default(__func__, type, count).Answer(std::vector<CrossInfo>());
    }
    // Takes no callback, and the action is logged as Show or Click, not as 0 or 1.
    virtual void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
        Default(__func__, NameOf(action), crossInfo, sceneId).Ignore();
    }
    virtual std::string GetCrossRewardMessage(const std::string& key) { return Default(__func__, key).Answer(""); }

    // The host's side bar and its shortcuts.
    virtual bool IsSupportSidebar() { return Default(__func__).False(); }
    virtual bool IsEnterFromSidebar() { return Default(__func__).False(); }
    virtual void NavigateToSidebar(Success<>, Failure fail) { Default(__func__).Fail(fail, NotSupport); }
    virtual bool IsSupportShortcut() { return Default(__func__).False(); }
    // Takes a plain Action, so the caller learns of the failure but not of its reason, unlike with
    // NavigateToSidebar.
    virtual void CreateShortcut(Success<>, Action<> fail) { Default(__func__).Fail(fail); }
    virtual bool IsSupportCommonUse() { return Default(__func__).False(); }
    virtual void AddCommonUse(Success<>, Action<> fail) { Default(__func__).Fail(fail); }
};

}  // namespace plurn
