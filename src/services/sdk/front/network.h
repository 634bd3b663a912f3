// The front object's web requests, time and place. They work without a channel too.
#pragma once

#include "services/sdk/front/channel_link.h"
#include "services/sdk/web/common_tool.h"
#include "services/sdk/web/http_api.h"
#include "services/sdk/web/location.h"

namespace plurn {

class NetworkFront : protected virtual ChannelLink, public HttpClientHolder {
public:
    // Requests. A time-out is in seconds; 0 means none.
    void HttpGet(const std::string& url, Success<HttpGetSuccessResult> success, Failure fail, const Headers& header,
                 int timeOut);
    void HttpPost(const std::string& url, const std::string& data, Success<HttpPostSuccessResult> success, Failure fail,
                  const Headers& header, int timeOut);
    void VextoApi_User(const std::string& route, const Value& body, Success<VextoApiResponse<>> response,
                       Failure fail) {
        Forward(&BaseSdk::VextoApi_User, route, body, response, fail);
    }

    // Downloads a JSON object past every cache. After any failure `complete` gets the empty table.
    void LoadCdnConfig(const std::string& url, Action<KVItems> complete, int timeOut);
    // The address with the time appended, so that caches see a new one every second.
    static std::string GetUrl(const std::string& url);
    // Whole seconds since 1970-01-01 UTC.
    static int64_t TimeStampNow();

    // Time and place.
    bool IsSeaApp() { return sdk ? sdk->IsSeaApp() : CommonTool::IsSeaApp(); }
    void GetNTP(Success<int64_t> success, Failure fail) {
        sdk ? sdk->GetNTP(success, fail) : HttpApi::GetNTP(success, fail);
    }
    void GetIp(Success<std::string> success, Failure fail) {
        sdk ? sdk->GetIp(success, fail) : Location::FindIp(success, fail);
    }
    void GetArea(Success<AreaData> success, Failure fail) {
        sdk ? sdk->GetArea(success, fail) : Location::FindArea(*this, success, fail);
    }
};

}  // namespace plurn
