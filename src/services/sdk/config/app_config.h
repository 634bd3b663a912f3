// The settings of this build: the channel it is made for, its version, and the identifiers and addresses that go with
// it. They come from assets/Plurn/Plurn_AppConfig.json; whatever that file leaves out has the value given here.
#pragma once

#include "services/sdk/config/app_channel.h"
#include "services/sdk/records/record.h"

namespace plurn {

inline constexpr int NoChannelId = -1;

// What whoever ships the game supplies. A server is a scheme and a host; one that is empty is never contacted.
struct DeploymentSettings {
    std::string MiniGameServer, AppServer, OldServer, AreaServer;
    Texts OverseasSites = Texts(4);  // public pages, asked only for the time in their "Date" header
    int AppId = 0;
    std::string VideoAdId, InterstitialAdId, AnalyticsAccessToken;
    std::string TestUserId, TestLoginToken;  // the account of the test and demo channels
    PLURN_MEMBERS(MiniGameServer, AppServer, OldServer, AreaServer, OverseasSites, AppId, VideoAdId, InterstitialAdId,
                  AnalyticsAccessToken, TestUserId, TestLoginToken)
};

// "GE" settings belong to a platform's analytics service.
struct AppConfigAsset {
    // Loaded on first use. Throws when the build has no such asset.
    static AppConfigAsset& Instance();

    AppChannel CHANNEL = AppChannel::Brelt;
    std::string BYTE_DANCE_VIDEO_AD_ID;
    std::string BYTE_DANCE_INTERS_AD_ID;
    std::string VERSION = "1.0.0";
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
    int BYTE_DANCE_ANDROID_CHANNEL_ID = NoChannelId;
    int DOUYIN_Dorsk_CHANNEL_ID = NoChannelId;
    int KUAISHOU_Dorsk_CHANNEL_ID = NoChannelId;
    std::string KUAISHOU_APP_ID;
    bool KUAISHOU_GE_IS_ON = true;
    std::string KUAISHOU_GE_ACCESS_TOKEN;
    int KUAISHOU_GE_VERSION = 1;
    bool BYTE_DANCE_GE_IS_ON = true;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN;
    std::string BYTE_DANCE_GE_AES_KEY;
    int BYTE_DANCE_GE_VERSION = 0;
    int HUAWEI_Dorsk_CHANNEL_ID = NoChannelId;
    std::string HUAWEI_APP_ID;
    std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
    int HUAWEI_KUAIGAME_GE_VERSION = 1;
    bool HUAWEI_KUAIGAME_GE_IS_ON = false;
    int OPPO_Dorsk_CHANNEL_ID = NoChannelId;
    int BILIBILI_Dorsk_CHANNEL_ID = NoChannelId;
    std::string BILIBILI_GE_ACCESS_TOKEN;
    int BILIBILI_GE_VERSION = 1;
    bool BILIBILI_GE_IS_ON = false;
    DeploymentSettings Deployment;
    PLURN_MEMBERS(CHANNEL, BYTE_DANCE_VIDEO_AD_ID, BYTE_DANCE_INTERS_AD_ID, VERSION, BUILD_TYPE, BUILD_DATE_TIME,
                  BYTE_DANCE_ANDROID_CHANNEL_ID, DOUYIN_Dorsk_CHANNEL_ID, KUAISHOU_Dorsk_CHANNEL_ID, KUAISHOU_APP_ID,
                  KUAISHOU_GE_IS_ON, KUAISHOU_GE_ACCESS_TOKEN, KUAISHOU_GE_VERSION, BYTE_DANCE_GE_IS_ON,
                  BYTE_DANCE_GE_ACCESS_TOKEN, BYTE_DANCE_GE_AES_KEY, BYTE_DANCE_GE_VERSION, HUAWEI_Dorsk_CHANNEL_ID,
                  HUAWEI_APP_ID, HUAWEI_KUAIGAME_GE_ACCESS_TOKEN, HUAWEI_KUAIGAME_GE_VERSION, HUAWEI_KUAIGAME_GE_IS_ON,
                  OPPO_Dorsk_CHANNEL_ID, BILIBILI_Dorsk_CHANNEL_ID, BILIBILI_GE_ACCESS_TOKEN, BILIBILI_GE_VERSION,
                  BILIBILI_GE_IS_ON, Deployment)
};

// The read-only view through which the SDK consults the asset.
class AppConfig {
public:
    static AppChannel CHANNEL() { return Asset().CHANNEL; }
    static std::string BYTE_DANCE_VIDEO_AD_ID() { return Asset().BYTE_DANCE_VIDEO_AD_ID; }
    static std::string BYTE_DANCE_INTERS_AD_ID() { return Asset().BYTE_DANCE_INTERS_AD_ID; }
    static std::string VERSION() { return Asset().VERSION; }
    static BuildType BUILD_TYPE() { return Asset().BUILD_TYPE; }
    static std::string BUILD_DATE_TIME() { return Asset().BUILD_DATE_TIME; }
    static int BYTE_DANCE_ANDROID_CHANNEL_ID() { return Asset().BYTE_DANCE_ANDROID_CHANNEL_ID; }
    static int DOUYIN_Dorsk_CHANNEL_ID() { return Asset().DOUYIN_Dorsk_CHANNEL_ID; }
    static int KUAISHOU_Dorsk_CHANNEL_ID() { return Asset().KUAISHOU_Dorsk_CHANNEL_ID; }
    static std::string KUAISHOU_APP_ID() { return Asset().KUAISHOU_APP_ID; }
    static bool KUAISHOU_GE_IS_ON() { return Asset().KUAISHOU_GE_IS_ON; }
    static std::string KUAISHOU_GE_ACCESS_TOKEN() { return Asset().KUAISHOU_GE_ACCESS_TOKEN; }
    static int KUAISHOU_GE_VERSION() { return Asset().KUAISHOU_GE_VERSION; }
    static bool BYTE_DANCE_GE_IS_ON() { return Asset().BYTE_DANCE_GE_IS_ON; }
    static std::string BYTE_DANCE_GE_ACCESS_TOKEN() { return Asset().BYTE_DANCE_GE_ACCESS_TOKEN; }
    static std::string BYTE_DANCE_GE_AES_KEY() { return Asset().BYTE_DANCE_GE_AES_KEY; }
    static int BYTE_DANCE_GE_VERSION() { return Asset().BYTE_DANCE_GE_VERSION; }
    static int HUAWEI_Dorsk_CHANNEL_ID() { return Asset().HUAWEI_Dorsk_CHANNEL_ID; }
    static std::string HUAWEI_APP_ID() { return Asset().HUAWEI_APP_ID; }
    static std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN() { return Asset().HUAWEI_KUAIGAME_GE_ACCESS_TOKEN; }
    static int HUAWEI_KUAIGAME_GE_VERSION() { return Asset().HUAWEI_KUAIGAME_GE_VERSION; }
    static bool HUAWEI_KUAIGAME_GE_IS_ON() { return Asset().HUAWEI_KUAIGAME_GE_IS_ON; }
    static int OPPO_Dorsk_CHANNEL_ID() { return Asset().OPPO_Dorsk_CHANNEL_ID; }
    static int BILIBILI_Dorsk_CHANNEL_ID() { return Asset().BILIBILI_Dorsk_CHANNEL_ID; }
    static std::string BILIBILI_GE_ACCESS_TOKEN() { return Asset().BILIBILI_GE_ACCESS_TOKEN; }
    static int BILIBILI_GE_VERSION() { return Asset().BILIBILI_GE_VERSION; }
    static bool BILIBILI_GE_IS_ON() { return Asset().BILIBILI_GE_IS_ON; }
    static const DeploymentSettings& Deployment() { return Asset().Deployment; }

private:
    static const AppConfigAsset& Asset() { return AppConfigAsset::Instance(); }
};

}  // namespace plurn
