#include "services/sdk/web/location.h"

#include <fmt/format.h>

#include <cctype>

#include "services/sdk/config/app_config.h"
#include "services/sdk/web/http_api.h"
#include "services/sdk/xjson.h"

namespace plurn {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr int64_t Found = 200;

// The address comes from a server, so it must not be able to add to the query.
std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = std::isalnum(byte) || std::string_view("-._~").find(character) != std::string_view::npos;
        encoded += plain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void Location::FindIp(Success<std::string> success, Failure fail) {
    HttpApi::GetIp([success](const std::string& ip) { Call(success, ip.empty() ? Loopback : ip); }, fail);
}

AreaData Location::Overseas() {
    AreaData area;
    area.country = "海外";
    area.ip = Loopback;
    area.code = Found;
    area.desc = "success";
    return area;
}

bool Location::HasService() { return !AppConfig::Deployment().AreaServer.empty(); }

std::string Location::LookupUrl(const std::string& ip) {
    return AppConfig::Deployment().AreaServer + "/json" + "?ip=" + PercentEncoded(ip);
}

void Location::ReadArea(const std::string& body, const Success<AreaData>& success, const Failure& fail) {
    const auto area = XJson::TryFromJson<AreaData>(body);
    area ? Call(success, *area) : Call(fail, "the area lookup's answer is malformed");
}

}  // namespace plurn
