#include "engine/motion/ease.h"

namespace engine {

float Eased(Ease ease, float time) {
    // Swings a tenth past the goal.
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - time;
    switch (ease) {
    case Ease::Linear: return time;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    }
    return time;
}

}  // namespace engine
