// Web requests over http and https. They run in the background and never hold up a frame.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace engine {

using WebHeaders = std::map<std::string, std::string>;

struct WebRequest {
    std::string url;
    WebHeaders headers = {};
    std::optional<std::string> postBody = {};  // Makes the request a POST.
    float timeoutSeconds = 0;                  // Zero or less waits as long as it takes.
    std::size_t maxBodyBytes = 8 << 20;
};

struct WebResponse {
    std::string error;  // Says why when there was no answer, or one with a status of 400 or more.
    long status = 0;
    std::string body;
    WebHeaders headers;

    bool Ok() const { return error.empty(); }
    // Finds a header whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

namespace Web {

// Completes on a later frame, also when the request cannot be sent.
Task<WebResponse> Send(WebRequest request);

// Moves the running requests on. The engine does this once a frame.
void Poll();

}  // namespace Web
}  // namespace engine
