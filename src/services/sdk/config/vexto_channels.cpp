#include "services/sdk/config/vexto_channels.h"

#include "engine/assets/assets.h"
#include "services/sdk/xjson.h"

namespace plurn {

int VextoChannels::GetChannelID() {
    constexpr std::string_view Address = "Plurn/VextoChannels";
    if (!engine::Assets::Locate(Address)) return NoChannelId;
    return XJson::FromValue<VextoChannels>(engine::Assets::ReadJson(Address)).IdOf(AppConfig::CHANNEL());
}

int VextoChannels::IdOf(AppChannel channel) const {
    switch (channel) {
    case AppChannel::ByteDanceMiniGame:
    case AppChannel::ByteDanceMiniGameIOS: return ByteDanceChannelID;
    case AppChannel::Douyin_Dorsk_Android:
    case AppChannel::Douyin_Dorsk_IOS: return DouyinDorskChannelID;
    case AppChannel::WeChat: return WechatChannelID;
    case AppChannel::WeChat_IRPA: return WechatIRPAChannelID;
    case AppChannel::WeChat_Dorsk: return WechatDorskChannelID;
    case AppChannel::OppoMini: return OppoChannelID;
    case AppChannel::Oppo_IRPA: return OppoIRPAChannelID;
    case AppChannel::Oppo_Dorsk: return OppoDorskChannelID;
    case AppChannel::VivoMini: return VivoChannelID;
    case AppChannel::Vivo_IRPA: return VivoIRPAChannelID;
    case AppChannel::Vivo_Dorsk: return VivoDorskChannelID;
    default: return NoChannelId;
    }
}

}  // namespace plurn
