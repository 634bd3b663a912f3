#include "services/sdk/config/app_config.h"

#include "engine/assets/assets.h"
#include "services/sdk/xjson.h"

namespace plurn {

AppConfigAsset& AppConfigAsset::Instance() {
    constexpr std::string_view Address = "Plurn/Plurn_AppConfig";
    static AppConfigAsset asset = [&] {
        const Value& file = engine::Assets::ReadJson(Address);
        return engine::Within(Address, [&] { return XJson::FromValue<AppConfigAsset>(file); });
    }();
    return asset;
}

}  // namespace plurn
