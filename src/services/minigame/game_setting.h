// Two flags of the build, which a scene may set on an object of its own.
#pragma once

#include "engine/core/settings.h"
#include "framework/scenes/scene_singleton.h"

namespace ravlo {

// Configure turns two named settings into enum values, and the queries compare against those
// fields on each call, so a later write to a field shows at once. The channel is a single value,
// so NoAd stands beside Android and Ios and cannot be combined with them.
class GameSetting final : public SceneSingleton<GameSetting> {
public:
    enum class ChannelType { Android, Ios, WeiXin, TiKTok, NoAd };
    enum class AnalyticsType { NoAnalytics, Analytics };

    void Configure(engine::Settings& settings) override {
        using enum ChannelType;
        // A new ChannelType member needs a row here before a settings text can select it.
        settings.Read("appChannelType", appChannelType,
                      {{"Android", Android}, {"Ios", Ios}, {"WeiXin", WeiXin}, {"TiKTok", TiKTok}, {"NoAd", NoAd}});
        settings.Read("analyticsType", analyticsType,
                      {{"NoAnalytics", AnalyticsType::NoAnalytics}, {"Analytics", AnalyticsType::Analytics}});
    }

    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool HasAnalytics() const { return analyticsType == AnalyticsType::Analytics; }

    // Until Configure has run, an object answers as Android without analytics.
    ChannelType appChannelType = ChannelType::Android;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;
};

}  // namespace ravlo
