// The envelopes in which hosts and platform services wrap their answers.
#pragma once

#include <memory>
#include <utility>

#include "services/sdk/action.h"
#include "services/sdk/xjson.h"

namespace plurn {

template <class T = void>
struct XRsp;

template <>
struct XRsp<void> {
    std::string ret, error;
    PLURN_MEMBERS(ret, error)

    bool IsOK() const { return ret == "ok"; }
};

template <class T>
struct XRsp : XRsp<> {
    std::shared_ptr<T> result;  // held by pointer, because a response may be its own result type
    PLURN_MEMBERS(ret, error, result)
};

struct InitSdkRsp : XRsp<InitSdkRsp> {};

struct PayRsp : XRsp<PayRsp> {
    bool success = false;
    std::string productId, orderId;
    PLURN_MEMBERS(ret, error, result, success, productId, orderId)
};

// The answer of one numbered exchange with a host, and the action that waits for it.
template <class T>
class SessionCallBackResult {
public:
    SessionCallBackResult(int64_t session, Action<T> action) : Session(session), onExecute(std::move(action)) {}

    void Parser(std::string_view json) { Rsp = XJson::FromJson<T>(json); }
    void Execute() const { Call(onExecute, Rsp); }

    int64_t Session;
    T Rsp{};

private:
    Action<T> onExecute;
};

}  // namespace plurn
