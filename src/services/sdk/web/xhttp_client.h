// Runs the SDK's web requests. It is a component, so that a request has an owner that outlives every scene.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "services/sdk/action.h"
#include "services/sdk/records/http.h"

namespace plurn {

class XHttpClient final : public engine::Component {
public:
    // Each runs exactly one of its actions, on a later frame. A time-out is in seconds; 0 or less means none.
    engine::Task<> HttpGetStep(std::string url, Success<HttpGetSuccessResult> success, Failure fail, Headers header,
                               int timeOut);
    engine::Task<> HttpPostStep(std::string url, std::string data, Success<HttpPostSuccessResult> success, Failure fail,
                                Headers header, int timeOut);
};

// Gives a channel, or the front object, a request component of its own.
class HttpClientHolder {
public:
    // Created on first use.
    XHttpClient& xHttpClient();

private:
    engine::Handle<XHttpClient> httpClient;
};

}  // namespace plurn
