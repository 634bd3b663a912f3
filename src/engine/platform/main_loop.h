// Plays the game in a window, in real time and with sound.
#pragma once

namespace engine {

class Window;

// Runs until Device::Quit, and answers its status.
int RunMainLoop(Window& window);

}  // namespace engine
