// The front object's hold on its channel, shared by the families of operations that forward to it.
#pragma once

#include <memory>
#include <utility>

#include "services/sdk/base_sdk.h"

namespace plurn {

class ChannelLink {
protected:
    // Calls the channel's operation. Without a channel nothing happens, and the answer is false, zero or empty.
    template <class Result, class Family, class... Params, class... Args>
    Result Forward(Result (Family::*operation)(Params...), Args&&... args) const {
        return sdk ? (sdk.get()->*operation)(std::forward<Args>(args)...) : Result();
    }

    std::shared_ptr<BaseSdk> sdk;
};

}  // namespace plurn
