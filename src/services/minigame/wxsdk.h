// The bridge to a messaging app that hosts the game as a mini-game: it turns the host's calls and replies into tasks
// and actions. This build has no such host, so every call is answered on the spot with a fixed reply.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "services/host_features.h"
#include "services/sdk/action.h"
#include "services/sdk/records/record.h"

namespace ravlo {

struct WXBaseResponse {
    std::string callbackId, errMsg;
    PLURN_MEMBERS(callbackId, errMsg)
};

struct EmptyEventData {};

class WXSDK final : public engine::Component {
public:
    using Reply = plurn::Action<std::string>;

    static constexpr const char* Success = "Success";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Error = "Error";

    static WXSDK& Instance();

    engine::Task<> Init();
    // The host's report that it has started.
    void InitComplete();
    bool Inited = false;

    // Ads. An action waits under its key for one reply.
    void GetAdById(const std::string& adKey, Reply callback = {});
    engine::Task<std::string> PlayAd(const std::string& key);
    engine::Task<std::string> ShowVideo() { return PlayAd("Video"); }
    engine::Task<std::string> ShowInter() { return PlayAd("Inter"); }

    // Pages that the host may open.
    void RegistPage(const std::string& pageName, Action action) { PageCallBack[pageName] = std::move(action); }
    void Show(const std::string& name);
    void PageClose(const std::string& name);

    // The user and the leaderboards. A second question of one kind takes over the answer to the first.
    engine::Task<std::string> GetRank(BoardType type, int total) { return GetRank({.type = type, .total = total}); }
    engine::Task<std::string> GetRank(const RankRequest& request);
    void SetRank(int /*score*/, BoardType) {}
    engine::Task<bool> CheckUserInfo();
    engine::Task<bool> CheckPrivacySetting();
    std::string GetOpenId() { return ""; }
    std::string GetStorage(std::string_view /*key*/) { return ""; }
    void SetStorage(std::string_view /*key*/, std::string_view /*data*/) {}
    std::string GetConfigById(std::string_view /*key*/, std::string_view def) { return std::string(def); }

    // Native buttons.
    void BounceUp(const NativeButton& button, Action tapped, plurn::Action<bool> answered);
    // The host's report of a tap on the button.
    void AfterBounceUp();
    void BounceBtnClear() {}
    void ShowGameClubButton() {}
    void HideGameClubButton() {}
    void UpdateGameClubButton(int /*left*/, int /*top*/, int /*width*/, int /*height*/) {}

    void Event(std::string_view /*name*/) {}
    template <class Data>
    void Event(std::string_view /*name*/, const Data&) {}

private:
    void AfterGetAdById(const std::string& reply);

    static inline std::map<std::string, Reply> AdCallBack;
    static inline std::map<std::string, Action> PageCallBack;

    Action initSdkCompleteCb, bounceCb;
    Reply getRankCb, checkUserInfoCb, checkPrivacySettingCb;
    plurn::Action<bool> bounceResultCb;
};

}  // namespace ravlo
