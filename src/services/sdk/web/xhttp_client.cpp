#include "services/sdk/web/xhttp_client.h"

#include "engine/platform/web.h"
#include "framework/util/kept_instance.h"

namespace plurn {
namespace {

template <class Result>
void Report(const engine::WebResponse& response, const Success<Result>& success, const Failure& fail) {
    response.Ok() ? Call(success, Result{response.body, response.headers, response.status})
                  : Call(fail, response.error);
}

}  // namespace

engine::Task<> XHttpClient::HttpGetStep(std::string url, Success<HttpGetSuccessResult> success, Failure fail,
                                        Headers header, int timeOut) {
    const engine::WebRequest request{.url = url, .headers = header, .timeoutSeconds = static_cast<float>(timeOut)};
    Report<HttpGetSuccessResult>(co_await engine::Web::Send(request), success, fail);
}

engine::Task<> XHttpClient::HttpPostStep(std::string url, std::string data, Success<HttpPostSuccessResult> success,
                                         Failure fail, Headers header, int timeOut) {
    const engine::WebRequest request{
        .url = url, .headers = header, .postBody = data, .timeoutSeconds = static_cast<float>(timeOut)};
    Report<HttpPostSuccessResult>(co_await engine::Web::Send(request), success, fail);
}

XHttpClient& HttpClientHolder::xHttpClient() {
    if (!httpClient) httpClient = ravlo::CreateKept<XHttpClient>("XHttpClient");
    return *httpClient;
}

}  // namespace plurn
