#include "services/sdk/web/common_tool.h"

#include "services/sdk/plurn_sdk.h"

namespace plurn {
namespace {

bool IsOverseas(AppChannel channel) {
    switch (channel) {
    case AppChannel::Brelt:
    case AppChannel::Android_Light: return PlurnSdk::Instance().GetChannelName() == ChannelName::HuaWei_Sea;
    case AppChannel::Google:
    case AppChannel::IOSOverseas:
    case AppChannel::KelmGoogle:
    case AppChannel::IOS_Fenwo_Sea: return true;
    default: return false;
    }
}

}  // namespace

bool CommonTool::IsSeaApp() {
    const bool overseas = IsOverseas(AppConfig::CHANNEL());
    SdkLog::Log("[CommonTool] IsSeaApp flag = {}", TruthName(overseas));
    return overseas;
}

}  // namespace plurn
