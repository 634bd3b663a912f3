// Brings the game to the scenes that the cases measure. An error in its log ends the run.
#pragma once

#include <functional>
#include <string_view>

#include "modes/match/timed_match.h"

namespace engine {
class Renderer;
}

namespace ravlo::bench {

// Begins the start-up, for a new player whom no gift page greets. Does nothing the second time.
void Launch();
bool HasLaunched();

// Answers how many seconds of work the frame was.
double TimeFrame();
void RunFor(int seconds);
// Throws when it takes minutes of game time.
void RunUntil(const std::function<bool()>& holds);

// Draws the present frame, and waits for its last pixel. The first call sets up the graphics.
const engine::Renderer& Draw();

bool IsOpen(std::string_view page);
// The scene has arrived, and no transition page hides it.
bool IsShown(std::string_view scene);

// These two only set the change going.
void ChangeTo(std::string_view scene);
// Both dragons are as long as they can be.
void ChangeToShowdown();

void EnterMenu();
// Returns while the snakes still wait for the start.
TimedMatch& EnterMatch(std::string_view scene);
TimedMatch& StartMatch(std::string_view scene);

}  // namespace ravlo::bench
