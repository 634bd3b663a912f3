// Which redirects a web request follows. Never one from https to plain http; and, for a request that carries headers
// or a body of its own, none to another host or port, since they would go along to it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Empty when `location`, given in answer to a request for `from`, may be followed; otherwise why not.
std::string RedirectRefusal(std::string_view from, std::string_view location, bool carriesContent);

}  // namespace engine
