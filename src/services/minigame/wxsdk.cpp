/*
 * Turns JSON replies into completed tasks and actions. A request first stores the action that will
 * take its answer, then hands over the reply, because the reply arrives before the call returns.
 * The leaderboard, user and privacy questions go through Exchange, with one member per kind of
 * question; ads wait in a map under their key; the native button keeps two actions, one for the
 * answer and one for a later tap.
 */
#include "services/minigame/wxsdk.h"

#include "engine/core/log.h"
#include "framework/util/kept_instance.h"
#include "services/sdk/xjson.h"

namespace ravlo {
namespace {

using plurn::Call;
using plurn::XJson;

// The host's entry points, as they answer when there is no host.
namespace wxsdk {

std::string StartState() { return "1"; }
// The key travels back as callbackId, by which AfterGetAdById finds the waiting action.
std::string GetAdById(const std::string& adKey) { return XJson::ToJson(WXBaseResponse{adKey, WXSDK::Success}); }
std::string GetRank(const RankRequest&) { return "{}"; }
std::string CheckUserInfo() { return R"({"result":false})"; }
std::string CheckPrivacySetting() { return R"({"result":false})"; }
std::string BounceUp(const NativeButton&) { return R"({"confirm":false})"; }
void PageClose(const std::string& /*pageKey*/) {}

}  // namespace wxsdk

void Deliver(std::string_view label, const std::string& reply, const WXSDK::Reply& pending) {
    engine::Log::Info("{}{}", label, reply);
    Call(pending, reply);
}

bool Flag(const std::string& reply, std::string_view member) { return engine::Json::Parse(reply).Get(member, false); }

WXSDK::Reply Completing(const engine::Promise<std::string>& answer) {
    return [answer](const std::string& reply) { answer.Resolve(reply); };
}

WXSDK::Reply Completing(const engine::Promise<bool>& answer) {
    return [answer](const std::string& reply) { answer.Resolve(Flag(reply, "result")); };
}

// Makes `pending` the action that completes the task, and hands it the host's reply.
template <class T>
engine::Task<T> Exchange(WXSDK::Reply& pending, std::string_view label, const std::string& reply) {
    const engine::Promise<T> answer;
    // Must come before Deliver, which runs whatever `pending` holds: in the other order an earlier
    // question's action would get this reply, and the new task would stay unfinished.
    pending = Completing(answer);
    Deliver(label, reply, pending);
    return answer.GetTask();
}

}  // namespace

WXSDK& WXSDK::Instance() { return KeptInstance<WXSDK>("WXSDK"); }

engine::Task<> WXSDK::Init() {
    const engine::Promise<> started;
    initSdkCompleteCb = [this, started] {
        engine::Log::Info("SdkInitComplete!");
        Inited = true;
        started.Resolve();
    };
    // With state "1" the task is finished before Init returns; with another state the stored
    // action waits for InitComplete.
    if (wxsdk::StartState() == "1") initSdkCompleteCb();
    return started.GetTask();
}

void WXSDK::InitComplete() {
    // The check keeps a report that comes after the start from resolving the promise a second
    // time.
    if (!Inited) Call(initSdkCompleteCb);
}

void WXSDK::GetAdById(const std::string& adKey, Reply callback) {
    // Stored before the request, since the reply is handled within this call. An empty callback is
    // not stored and does not displace one that waits under the key.
    if (callback) AdCallBack[adKey] = std::move(callback);
    AfterGetAdById(wxsdk::GetAdById(adKey));
}

void WXSDK::AfterGetAdById(const std::string& reply) {
    const auto response = XJson::FromJson<WXBaseResponse>(reply);
    // extract takes the entry out before the action runs, so the action can ask for the same key
    // again without its new entry being removed. An id with no entry is ignored.
    if (const auto waiting = AdCallBack.extract(response.callbackId)) Call(waiting.mapped(), response.errMsg);
}

engine::Task<std::string> WXSDK::PlayAd(const std::string& key) {
    const engine::Promise<std::string> answer;
    // For "Video" the action waits under "Video", the reply carries that id with errMsg "Success",
    // and the task yields "Success".
    GetAdById(key, Completing(answer));
    return answer.GetTask();
}

void WXSDK::Show(const std::string& name) {
    // A copy, because the action may register the page anew.
    if (const auto page = PageCallBack.find(name); page != PageCallBack.end()) Call(Action(page->second));
}

void WXSDK::PageClose(const std::string& name) { wxsdk::PageClose(name + "_Finish"); }

engine::Task<std::string> WXSDK::GetRank(const RankRequest& request) {
    return Exchange<std::string>(getRankCb, "AfterGetRank|", wxsdk::GetRank(request));
}

engine::Task<bool> WXSDK::CheckUserInfo() {
    return Exchange<bool>(checkUserInfoCb, "AfterCheckUserInfo|", wxsdk::CheckUserInfo());
}

engine::Task<bool> WXSDK::CheckPrivacySetting() {
    return Exchange<bool>(checkPrivacySettingCb, "AfterCheckPrivacySetting|", wxsdk::CheckPrivacySetting());
}

void WXSDK::BounceUp(const NativeButton& button, Action tapped, plurn::Action<bool> answered) {
    // Both actions are stored before the reply is delivered, because `answered` runs inside this
    // call, here with false. `tapped` stays until the next BounceUp, so it runs again at each
    // reported tap.
    bounceCb = std::move(tapped);
    bounceResultCb = std::move(answered);
    Deliver("AfterBounceUpResult", wxsdk::BounceUp(button),
            [this](const std::string& reply) { Call(bounceResultCb, Flag(reply, "confirm")); });
}

void WXSDK::AfterBounceUp() {
    engine::Log::Info("AfterBounceUp");
    Call(bounceCb);
}

}  // namespace ravlo
