// One frame of the game: 1/60 s of game time, with no drawing.
#pragma once

namespace engine {

void RunFrame();

}  // namespace engine
