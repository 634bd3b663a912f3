// The one copy of an asset that all who ask for its address share.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {

// `make` gives the T the first time. If it throws an Error, that is logged and the answer is null.
template <class T, class Make>
std::shared_ptr<const T> SharedAsset(std::string_view address, Make make) {
    auto& loaded = Lasting<std::map<std::string, std::shared_ptr<const T>, std::less<>>>();
    if (const auto found = loaded.find(address); found != loaded.end()) return found->second;
    try {
        return loaded.emplace(address, std::make_shared<const T>(make())).first->second;
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace engine
