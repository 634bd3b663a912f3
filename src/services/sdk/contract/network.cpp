/*
 * Carries out plain requests and finds time and place for a channel that brings nothing of its
 * own. Apart from IsSeaApp, which answers directly, each operation logs the call and then passes
 * the caller's callbacks unchanged to the HTTP client, HttpApi or Location.
 */
#include "services/sdk/contract/network.h"

#include "services/sdk/web/common_tool.h"
#include "services/sdk/web/http_api.h"
#include "services/sdk/web/location.h"

namespace plurn {
namespace {

// Headers carry credentials, so the log gets their names only.
std::string NamesOf(const Headers& header) {
    Texts names;
    // Headers A: 1 and B: 2 give a list of A and B; the values do not reach the text.
    for (const auto& [name, value] : header) names.push_back(name);
    return XJson::ToJson(names);
}

}  // namespace

void NetworkContract::HttpGet(const std::string& url, Success<HttpGetSuccessResult> success, Failure fail,
                              const Headers& header, int timeOut) {
    SdkLog::Log("[BaseSdk] HttpGet url:{} header:{}", url, NamesOf(header));
    xHttpClient().HttpGetStep(url, success, fail, header, timeOut);
}

void NetworkContract::HttpPost(const std::string& url, const std::string& data, Success<HttpPostSuccessResult> success,
                               Failure fail, const Headers& header, int timeOut) {
    // The body is logged by its size in bytes, not in characters: one Chinese character in UTF-8
    // usually counts as 3.
    SdkLog::Log("[BaseSdk] HttpPost url:{} data:({} bytes)  header:{}", url, data.size(), NamesOf(header));
    xHttpClient().HttpPostStep(url, data, success, fail, header, timeOut);
}

bool NetworkContract::IsSeaApp() {
    // Read once, so that the logged and the returned answer agree.
    const bool overseas = CommonTool::IsSeaApp();
    SdkLog::Log("[BaseSdk] IsSeaApp flag = {}", TruthName(overseas));
    return overseas;
}

void NetworkContract::GetNTP(Success<int64_t> success, Failure fail) {
    SdkLog::Log("[BaseSdk] GetNTP");
    HttpApi::GetNTP(success, fail);
}

void NetworkContract::GetIp(Success<std::string> success, Failure fail) {
    SdkLog::Log("[BaseSdk] GetIp");
    Location::FindIp(success, fail);
}

void NetworkContract::GetArea(Success<AreaData> success, Failure fail) {
    SdkLog::Log("[BaseSdk] GetArea");
    // Unlike FindIp, FindArea is also given this channel.
    Location::FindArea(*this, success, fail);
}

}  // namespace plurn
