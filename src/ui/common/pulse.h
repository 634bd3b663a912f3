// The endless throb with which a button asks to be pressed.
#pragma once

#include "engine/motion/tween.h"

namespace ravlo {

// Swells to `peak` in that many seconds and shrinks back in as many, at constant speed.
inline void Pulse(engine::Object& element, float peak = 1.1f, float seconds = 1) {
    engine::Tween::Number(element, 1, peak, seconds,
                          [&element](float scale) { element.SetLocalScale({scale, scale, 1}); })
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Forever, engine::Loop::Bounce);
}

}  // namespace ravlo
