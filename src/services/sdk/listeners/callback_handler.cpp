#include "services/sdk/listeners/callback_handler.h"

namespace plurn {

void CallBackHandler::Run(int64_t callbackId, const std::any& data) {
    if (const auto found = handlers.find(callbackId); found != handlers.end()) found->second->Execute(data);
}

void CallBackHandler::Execute(const std::any& data) {
    // The entry may be this handler's only owner, so it is held until the handler has finished.
    const auto entry = handlers.extract(id);
    OnExecute(data);
}

}  // namespace plurn
