// The numbers under which the platform's services know the mini-game and store channels. A build for one of them
// supplies assets/Plurn/VextoChannels.json.
#pragma once

#include "services/sdk/config/app_config.h"

namespace plurn {

struct VextoChannels {
    // The number of the configured channel; NoChannelId when it has none, or the build lacks the asset.
    static int GetChannelID();

    int IdOf(AppChannel channel) const;

    int ByteDanceChannelID = NoChannelId;
    int DouyinDorskChannelID = NoChannelId;
    int WechatChannelID = NoChannelId;
    int WechatDorskChannelID = NoChannelId;
    int WechatIRPAChannelID = NoChannelId;
    int OppoChannelID = NoChannelId;
    int OppoIRPAChannelID = NoChannelId;
    int OppoDorskChannelID = NoChannelId;
    int VivoChannelID = NoChannelId;
    int VivoIRPAChannelID = NoChannelId;
    int VivoDorskChannelID = NoChannelId;
    PLURN_MEMBERS(ByteDanceChannelID, DouyinDorskChannelID, WechatChannelID, WechatDorskChannelID, WechatIRPAChannelID,
                  OppoChannelID, OppoIRPAChannelID, OppoDorskChannelID, VivoChannelID, VivoIRPAChannelID,
                  VivoDorskChannelID)
};

}  // namespace plurn
