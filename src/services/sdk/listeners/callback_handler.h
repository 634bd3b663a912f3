// Handlers that wait for a host's answer. The request carries the handler's id to the host, and the answer brings it
// back.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "services/sdk/action.h"

namespace plurn {

class ICallBackHandler {
public:
    virtual ~ICallBackHandler() = default;
    virtual void Execute(const std::any& data) = 0;
};

class CallBackHandler : public ICallBackHandler {
public:
    // Makes a handler, which the registry keeps until it has run.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto handler = std::make_shared<T>(std::forward<Args>(args)...);
        handlers[handler->GetCallBackID()] = handler;
        return handler;
    }

    // Hands the host's answer to the handler with that id, if it is still waiting.
    static void Run(int64_t callbackId, const std::any& data);

    void Execute(const std::any& data) final;
    int64_t GetCallBackID() const { return id; }

protected:
    virtual void OnExecute(const std::any& data) = 0;

private:
    static inline std::map<int64_t, std::shared_ptr<CallBackHandler>> handlers;
    static inline int64_t callBackId = 0;

    const int64_t id = ++callBackId;
};

class GetCacheSizeResultHandler final : public CallBackHandler {
public:
    struct ResultData {
        int64_t Size = 0;
    };

    explicit GetCacheSizeResultHandler(Action<int64_t> complete) : Complete(std::move(complete)) {}

    Action<int64_t> Complete;

protected:
    void OnExecute(const std::any& data) override {
        Call(std::exchange(Complete, {}), std::any_cast<ResultData>(data).Size);
    }
};

}  // namespace plurn
