// How a channel answers an operation that its platform lacks: one line in the SDK's log, then a neutral result.
#pragma once

#include <string>
#include <string_view>

#include "services/sdk/action.h"
#include "services/sdk/sdk_log.h"
#include "services/sdk/xjson.h"

namespace plurn {

inline constexpr const char* NoSupport = "no support";
inline constexpr const char* NotSupport = "not support";

class Default {
public:
    // The arguments go into the log line, so secrets and request bodies are not passed here.
    template <class... Args>
    explicit Default(std::string_view name, const Args&... args) : operation(name) {
        if (SdkLog::LOG_MODE) ((arguments += " " + XJson::ToJson(args)), ...);
    }

    void Ignore() const { Log("空实现！"); }

    bool False() const {
        Log("默认返回:false");
        return false;
    }

    template <class T>
    T Answer(T result) const {
        Log("result：" + XJson::ToJson(result));
        return result;
    }

    template <class Callback, class... Args>
    void Fail(const Callback& fail, const Args&... args) const {
        Log("触发失败回调");
        Call(fail, args...);
    }

    template <class Callback, class... Args>
    void Complete(const Callback& complete, const Args&... args) const {
        Ignore();
        Call(complete, args...);
    }

private:
    void Log(std::string_view outcome) const;

    std::string_view operation;
    std::string arguments;
};

}  // namespace plurn
