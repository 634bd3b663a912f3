// The one copy of an asset that all who ask for its address share.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {

template <class Value>
class AssetCache {
public:
    // `make` gives the value the first time. If it throws, nothing is kept.
    template <class Make>
    const Value& Get(std::string_view address, Make make) {
        const auto found = values.find(address);
        return found != values.end() ? found->second : values.emplace(address, make()).first->second;
    }

private:
    std::map<std::string, Value, std::less<>> values;
};

// The T is made from what `make` gives. If that throws an Error, it is logged once and the answer is null from then on.
template <class T, class Make>
std::shared_ptr<const T> SharedAsset(std::string_view address, Make make) {
    using Shared = std::shared_ptr<const T>;
    return Lasting<AssetCache<Shared>>().Get(address, [&]() -> Shared {
        try {
            return std::make_shared<const T>(make());
        } catch (const Error& error) {
            Log::Error("{}", error.what());
            return nullptr;
        }
    });
}

}  // namespace engine
