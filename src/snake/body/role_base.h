// The base of the components that make a head a snake.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/param_list.h"

namespace ravlo {

class RoleBase : public engine::Component {
public:
    virtual void Init(const ParamList& /*param*/) {}
};

}  // namespace ravlo
