// Finds the device's public address and the area it lies in, for a channel or for a front object that has none.
#pragma once

#include "services/sdk/action.h"
#include "services/sdk/records/http.h"

namespace plurn {

class Location {
public:
    // An address that nobody reports is answered as the loopback address.
    static void FindIp(Success<std::string> success, Failure fail);

    // Goes through the `IsSeaApp`, `GetIp` and `HttpGet` of `network`, which lives for the rest of the run.
    template <class Network>
    static void FindArea(Network& network, Success<AreaData> success, Failure fail) {
        if (network.IsSeaApp()) return Call(success, Overseas());
        if (!HasService()) return Call(fail, "no address is set for the area lookup");
        const auto read = [=](const HttpGetSuccessResult& result) { ReadArea(result.Data, success, fail); };
        network.GetIp(
            [&network, read, fail](const std::string& ip) {
                network.HttpGet(LookupUrl(ip), read, fail, {}, RequestTimeOutSeconds);
            },
            fail);
    }

private:
    static AreaData Overseas();
    static bool HasService();
    static std::string LookupUrl(const std::string& ip);
    static void ReadArea(const std::string& body, const Success<AreaData>& success, const Failure& fail);
};

}  // namespace plurn
