#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float time) {
    // Swings a tenth past the goal.
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutSine: return (1 - std::cos(time * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    }
    return time;
}

}  // namespace engine
