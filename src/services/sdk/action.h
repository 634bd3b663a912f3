// The callbacks of the SDK. Any of them may be left out, so they are always run through `Call`.
#pragma once

#include <functional>
#include <string>

namespace plurn {

template <class... Args>
using Action = std::function<void(const Args&...)>;

// The two ends of a request: what it brought, or why it failed.
template <class... Results>
using Success = Action<Results...>;
using Failure = Action<std::string>;

template <class Signature, class... Args>
void Call(const std::function<Signature>& action, const Args&... args) {
    if (action) action(args...);
}

}  // namespace plurn
