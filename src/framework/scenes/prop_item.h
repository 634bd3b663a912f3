// Marks a pickup in the arena with the kind of prop that it grants.
#pragma once

#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "framework/util/enums.h"

namespace ravlo {

class PropItem final : public engine::Component {
public:
    void Configure(engine::Settings& settings) override {
        settings.Read("propType", propType,
                      {{"Magnet", PropType::Magnet}, {"Shield", PropType::Shield}, {"SpeedUp", PropType::SpeedUp}});
    }

    PropType propType = PropType::SpeedUp;
};

}  // namespace ravlo
