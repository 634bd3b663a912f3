// Marks a button as the one that leaves the app, for channels that look for it. It has no behaviour of its own.
#pragma once

#include "engine/scene/component.h"

namespace plurn {

class ExitBtnChecker final : public engine::Component {};

}  // namespace plurn
