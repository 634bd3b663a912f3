// The curves that turn the share of the time gone into the share of the way made.
#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, OutBack };

float Eased(Ease ease, float time);

}  // namespace engine
