// The hidden expert mode and its switches. The settings page flips them and the matches read them; nothing is saved.
#pragma once

namespace ravlo {

struct ExpertSwitches {
    static constexpr int StageBackground = -1;

    // Whether the expert mode is on: the last rewarded video succeeded within moments of being opened.
    static bool DaRen();

    // Whether a match shows its mode's title at the top of the screen.
    static bool ShowsTitle() { return DaRen() && Title; }

    static inline bool EndlessAIChasingPlayer = true;
    // The position of the stage row whose floor is shown instead of the player's own stage's.
    static inline int ChangeBgIndex = StageBackground;
    // Only computer snakes far behind the player are helped to catch up.
    static inline bool CutAI = false;
    static inline bool Title = true;
};

}  // namespace ravlo
