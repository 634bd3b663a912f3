/*
 * Sends web requests through the channel if there is one, and otherwise through the object's own
 * client. `LoadCdnConfig` uses the own client in either case and brings its outcomes together in
 * one call of `complete`.
 */
#include "services/sdk/front/network.h"

#include "engine/core/clock.h"
#include "framework/util/date_time.h"

namespace plurn {

void NetworkFront::HttpGet(const std::string& url, Success<HttpGetSuccessResult> success, Failure fail,
                           const Headers& header, int timeOut) {
    if (sdk) return sdk->HttpGet(url, success, fail, header, timeOut);
    xHttpClient().HttpGetStep(url, success, fail, header, timeOut);
}

void NetworkFront::HttpPost(const std::string& url, const std::string& data, Success<HttpPostSuccessResult> success,
                            Failure fail, const Headers& header, int timeOut) {
    if (sdk) return sdk->HttpPost(url, data, success, fail, header, timeOut);
    xHttpClient().HttpPostStep(url, data, success, fail, header, timeOut);
}

void NetworkFront::LoadCdnConfig(const std::string& url, Action<KVItems> complete, int timeOut) {
    // Holds `complete` by value, since the answer may come after this method has returned.
    const auto finish = [complete](const std::optional<KVItems>& table) {
        SdkLog::Log("{}", table ? "load config done" : "load config error");
        Call(complete, table.value_or(KVItems()));
    };
    // Text that cannot be read as a table gives an empty optional, and so ends like a failed
    // request.
    const auto read = [finish](const HttpGetSuccessResult& result) {
        finish(XJson::TryFromJson<KVItems>(result.Data));
    };
    xHttpClient().HttpGetStep(GetUrl(url), read, [finish](const std::string&) { finish(std::nullopt); }, {}, timeOut);
}

std::string NetworkFront::GetUrl(const std::string& url) { return fmt::format("{}?={}", url, TimeStampNow()); }

// The division drops the part of a second: 1999 milliseconds give 1.
int64_t NetworkFront::TimeStampNow() { return engine::Clock::Now() / ravlo::MillisecondsPerSecond; }

}  // namespace plurn
