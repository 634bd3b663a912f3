#include "services/sdk/class_registry.h"

#include <map>

#include "services/sdk/channels/brelt_sdk.h"
#include "services/sdk/channels/plurn_test_sdk.h"
#include "services/sdk/listeners/logged_results.h"

namespace plurn {
namespace {

template <class T>
std::shared_ptr<Creatable> Create() {
    return std::make_shared<T>();
}

std::map<std::string, ClassRegistry::Factory>& Classes() {
    static std::map<std::string, ClassRegistry::Factory> classes = {
        {"Plurn.BreltSdk", Create<BreltSdk>},
        {"Plurn.PlurnTestSdk", Create<PlurnTestSdk>},
        {"Plurn.PlurnSdkPayResult", Create<PlurnSdkPayResult>},
        {"Plurn.PlurnSdkGiftResult", Create<PlurnSdkGiftResult>},
    };
    return classes;
}

}  // namespace

void ClassRegistry::Register(const std::string& fullName, Factory factory) { Classes()[fullName] = std::move(factory); }

ClassRegistry::Factory ClassRegistry::GetTypeByFullName(const std::string& fullName) {
    const auto found = Classes().find(fullName);
    return found == Classes().end() ? Factory() : found->second;
}

}  // namespace plurn
