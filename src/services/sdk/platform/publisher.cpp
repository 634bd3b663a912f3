/*
 * Holds the installed publisher library and the base answers that need the engine or the channel
 * enumeration. The base exists from the start, so `Current` works before any `Install`.
 */
#include "services/sdk/platform/publisher.h"

#include "engine/platform/device.h"
#include "services/sdk/enums.h"

namespace plurn {
namespace {

std::shared_ptr<Publisher> installed = std::make_shared<Publisher>();

}  // namespace

Publisher& Publisher::Current() { return *installed; }

void Publisher::Install(std::shared_ptr<Publisher> publisher) { installed = std::move(publisher); }

int Publisher::RequestChannelValue() { return static_cast<int>(ChannelName::Unknown); }

void Publisher::Exit() { engine::Device::Quit(); }

// There is never an ad to show here, so the ad's own callback and then the request's `fail` run
// before this returns.
void Publisher::ShowReward(Success<>, Action<> fail, AdCallbacks ad) {
    Call(ad.showFailed);
    Call(fail);
}

}  // namespace plurn
