// Shows what a camera draws into a render target, in proportion and cropped to the rectangle.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class RenderTarget;

class TargetImage final : public Graphic {
public:
    const std::shared_ptr<RenderTarget>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTarget> value) { target = std::move(value); }

    void Paint(Painter& painter) const override;

private:
    std::shared_ptr<RenderTarget> target;
};

}  // namespace engine
