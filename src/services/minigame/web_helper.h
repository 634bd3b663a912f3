// The parameters of the web page that a browser build runs in. This build runs in none.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ravlo {

class WebHelper final : public engine::Component {
public:
    std::string GetWebUrlParam(std::string_view /*param*/) const { return ""; }
};

}  // namespace ravlo
