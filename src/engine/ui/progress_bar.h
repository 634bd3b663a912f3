// Shows a value from 0 to 1 by how far its image "fill" is filled.
#pragma once

#include "engine/ui/image.h"

namespace engine {

class ProgressBar final : public Component {
public:
    float Value() const { return Fill().FillAmount(); }
    void SetValue(float value) { Fill().SetFillAmount(value); }

    Image& Fill() const { return Self().Child("fill").Require<Image>(); }
};

}  // namespace engine
