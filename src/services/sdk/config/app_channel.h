// The distribution channels for which the game can be built, and the kinds of build.
#pragma once

#include "services/sdk/named_enum.h"

namespace plurn {

PLURN_NAMED_ENUM(AppChannel, Brelt = 1, Google, IOSInland, IOSOverseas, ByteDanceMiniGame, Test, WeChat,
                 ByteDanceMiniGameIOS, OppoMini, VivoMini, KelmGoogle, WeChat_IRPA, Vivo_IRPA, Oppo_IRPA, WeChat_Dorsk,
                 Vivo_Dorsk, Oppo_Dorsk, Douyin_Dorsk_Android, Douyin_Dorsk_IOS, IOS_Fenwo_China, IOS_Fenwo_Sea,
                 Android_Light, Kuaishou_Dorsk_Android, Huawei_Dorsk, Bilibili_Dorsk, Kuaishou_Dorsk)

PLURN_NAMED_ENUM(BuildType, Base, Alpha, Beta, RC, Release)

}  // namespace plurn
