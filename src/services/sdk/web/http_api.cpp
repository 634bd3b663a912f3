#include "services/sdk/web/http_api.h"

#include <strings.h>

#include <ctime>
#include <variant>

#include "framework/util/date_time.h"
#include "framework/util/parse.h"
#include "services/sdk/plurn_sdk.h"
#include "services/sdk/web/common_tool.h"

namespace plurn {
namespace {

using ServerInfo = HttpApi::ServerInfo;

// What an endpoint's answer says, or why it is of no use.
using Reading = std::variant<ServerInfo, std::string>;

constexpr double LatestSeconds = 1e12;  // far beyond any true time, and still safe to count in milliseconds

std::string Endpoint(const std::string& server, const char* path) { return server.empty() ? "" : server + path; }

Reading ReadDateHeader(const Headers& header) {
    for (const auto& [name, value] : header) {
        if (strcasecmp(name.c_str(), "Date") != 0) continue;
        std::tm time{};
        if (!strptime(value.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &time)) return "header Date is malformed: " + value;
        const int64_t seconds = timegm(&time);
        return ServerInfo{"", seconds * ravlo::MillisecondsPerSecond, seconds};
    }
    return "header no  key:Date";
}

template <class Result>
Reading ReadEnvelope(const std::string& body, const char* error) {
    const auto result = XJson::TryFromJson<Result>(body);
    return result && result->data ? Reading(*result->data) : Reading(error);
}

// The older endpoint answers "address|seconds".
std::optional<ServerInfo> ReadPlainText(const std::string& body) {
    const size_t bar = body.find('|');
    if (bar == std::string::npos) return std::nullopt;
    const std::string rest = body.substr(bar + 1);
    const auto seconds = ravlo::ParseNumber<double>(rest.substr(0, rest.find_first_of("|\r\n")));
    if (!seconds || !(*seconds >= 0 && *seconds < LatestSeconds)) return std::nullopt;
    return ServerInfo{body.substr(0, bar), static_cast<int64_t>(*seconds * ravlo::MillisecondsPerSecond),
                      static_cast<int64_t>(*seconds)};
}

Reading ReadBody(const std::string& url, const std::string& body) {
    if (!body.empty() && url == HttpApi::MINI_GAME_SERVER_TIME_URL()) {
        return ReadEnvelope<HttpApi::MiniServerInfoResult>(body, "MiniServerInfoResult.data为空");
    }
    if (!body.empty() && url == HttpApi::APP_SERVER_TIME_URL()) {
        return ReadEnvelope<HttpApi::AppServerInfoResult>(body, "AppServerInfoResult.data为空");
    }
    const auto info = url == HttpApi::OLD_SERVER_TIME_URL() ? ReadPlainText(body) : std::nullopt;
    return info ? Reading(*info) : Reading(url + " 域名出错了");
}

}  // namespace

std::string HttpApi::MINI_GAME_SERVER_TIME_URL() {
    return Endpoint(AppConfig::Deployment().MiniGameServer, "/api/game_content/server_info");
}

std::string HttpApi::APP_SERVER_TIME_URL() {
    return Endpoint(AppConfig::Deployment().AppServer, "/inner/user/server_info");
}

std::string HttpApi::OLD_SERVER_TIME_URL() { return Endpoint(AppConfig::Deployment().OldServer, "/info"); }

void HttpApi::GetServerInfo(Success<ServerInfo> success, Failure fail) {
    SdkLog::Log("[HttpApi] GetServerInfo..");
    const bool isSea = CommonTool::IsSeaApp();
    const Texts urls = isSea ? AppConfig::Deployment().OverseasSites
                             : Texts{MINI_GAME_SERVER_TIME_URL(), APP_SERVER_TIME_URL(), OLD_SERVER_TIME_URL()};
    TryGetServerInfo(isSea, success, fail, {urls.begin(), urls.end()}, "");
}

void HttpApi::TryGetServerInfo(bool isSea, Success<ServerInfo> success, Failure fail, std::deque<std::string> urls,
                               const std::string& error) {
    if (urls.empty()) return Call(fail, error);
    const std::string url = urls.front();
    urls.pop_front();

    const auto tryNext = [=](const std::string& reason) { TryGetServerInfo(isSea, success, fail, urls, reason); };
    const auto read = [=](const HttpGetSuccessResult& result) {
        SdkLog::Log("TryGetServerInfo code={}, data={}", result.StatusCode, result.Data);
        const Reading reading = isSea ? ReadDateHeader(result.Header) : ReadBody(url, result.Data);
        const auto* info = std::get_if<ServerInfo>(&reading);
        if (!info) return tryNext(std::get<std::string>(reading));
        if (!info->clientIp.empty()) cachedIp = info->clientIp;
        Call(success, *info);
    };
    if (url.empty()) return tryNext("no address is set for the endpoint");
    PlurnSdk::Instance().HttpGet(url, read, tryNext, {}, RequestTimeOutSeconds);
}

void HttpApi::GetNTP(Success<int64_t> success, Failure fail) {
    GetServerInfo([success](const ServerInfo& info) { Call(success, info.serverTimeSeconds); }, fail);
}

void HttpApi::GetIp(Success<std::string> success, Failure fail) {
    if (cachedIp) return Call(success, *cachedIp);
    if (CommonTool::IsSeaApp()) return Call(success, "");
    GetServerInfo([success](const ServerInfo& info) { Call(success, info.clientIp); }, fail);
}

}  // namespace plurn
