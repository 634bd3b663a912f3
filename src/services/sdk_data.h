// The identifiers under which the platform knows this app. They are settings of the build.
#pragma once

#include "framework/util/singleton.h"
#include "services/sdk/config/app_config.h"

namespace ravlo {

struct SDKData : Singleton<SDKData> {
    const int ID = plurn::AppConfig::Deployment().AppId;
    const std::string VideoAdId = plurn::AppConfig::Deployment().VideoAdId;
    const std::string InterstitialAdId = plurn::AppConfig::Deployment().InterstitialAdId;
    const std::string AccessToken = plurn::AppConfig::Deployment().AnalyticsAccessToken;
};

}  // namespace ravlo
