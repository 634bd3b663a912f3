/*
 * Runs each download as a coroutine that sends the request, waits for the response and hands the
 * outcome to the caller's action. Both kinds share one time limit, and both log a warning before
 * reporting a failure.
 */
#include "services/www.h"

#include "engine/assets/picture.h"
#include "engine/core/log.h"
#include "engine/platform/web.h"
#include "framework/util/kept_instance.h"
#include "services/sdk/records/http.h"

namespace ravlo {
namespace {

// So that a server that trickles its answer cannot hold a request for ever.
constexpr auto TimeoutSeconds = static_cast<float>(plurn::RequestTimeOutSeconds);

}  // namespace

WWW& WWW::Inst() { return KeptInstance<WWW>("WWWNode"); }

// The url and action are taken by value so that they live in the coroutine until the response
// arrives.
engine::Task<> WWW::WebRequest(std::string url, TextCallback action) {
    const engine::WebResponse response = co_await engine::Web::Send({.url = url, .timeoutSeconds = TimeoutSeconds});
    if (!response.Ok()) engine::Log::Warning("{}", response.error);
    // A successful but empty answer still arrives as a string; only a failure gives nullopt.
    if (action) action(response.Ok() ? std::optional(response.body) : std::nullopt);
}

engine::Task<> WWW::WebRequests(std::string url, PictureCallback action) {
    const engine::WebResponse response = co_await engine::Web::Send({.url = url, .timeoutSeconds = TimeoutSeconds});
    const engine::PictureRef picture = response.Ok() ? engine::Picture::FromBytes(response.body) : nullptr;
    if (!response.Ok()) {
        engine::Log::Warning("www error : {}", response.error);
    } else if (!picture) {
        engine::Log::Warning("www.isDone false {} is not a picture", url);
    }
    // The picture is null both after a failed request and for bytes that are no picture, so the
    // action cannot tell the two apart.
    if (action) action(picture);
}

}  // namespace ravlo
