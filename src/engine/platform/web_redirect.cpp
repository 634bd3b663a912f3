/*
 * Resolves the address of a redirect against the one it came from, using curl's own URL parser,
 * and compares the scheme, host and port of the two to decide whether to refuse it.
 */
#include "engine/platform/web_redirect.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <memory>

namespace engine {
namespace {

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

std::string Part(const Url& url, CURLUPart part) {
    char* text = nullptr;
    // The flag fills in the usual port of the scheme, so an https address without a port equals
    // one that names 443.
    if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string copy(text);
    curl_free(text);
    return copy;
}

Origin OriginOf(const Url& url) {
    return {Part(url, CURLUPART_SCHEME), Part(url, CURLUPART_HOST), Part(url, CURLUPART_PORT)};
}

bool Set(const Url& url, std::string_view address, unsigned flags) {
    return curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), flags) == CURLUE_OK;
}

}  // namespace

std::string RedirectRefusal(std::string_view from, std::string_view location, bool carriesContent) {
    const Url url(curl_url(), curl_url_cleanup);
    if (!Set(url, from, 0)) return "the address that was redirected cannot be read";
    // This must be taken before the next Set, which replaces the address in the same handle.
    // Sharing the handle is also what lets a relative location such as "/next" keep the old
    // scheme, host and port.
    const Origin before = OriginOf(url);
    // Read as curl reads it, so that both find the same host in it.
    if (!Set(url, location, CURLU_URLENCODE | CURLU_ALLOW_SPACE)) return "the address of a redirect cannot be read";
    const Origin after = OriginOf(url);

    if (strcasecmp(before.scheme.c_str(), "https") == 0 && strcasecmp(after.scheme.c_str(), "https") != 0)
        return fmt::format("a redirect from https to {} is not followed", after.scheme);
    // From http to https on one host the ports 80 and 443 differ, so that counts as elsewhere too.
    const bool isElsewhere = strcasecmp(before.host.c_str(), after.host.c_str()) != 0 || before.port != after.port;
    if (carriesContent && isElsewhere)
        return "a redirect to another host is not followed by a request with headers or a body";
    return {};
}

}  // namespace engine
