// Commands and checks that speak to the framework directly, to reach a state without playing up to it.
#pragma once

#include "drive/checks.h"

namespace ravlo::drive {

// SCENE
Instruction LoadScene(Words& words);
// NAME [JSON list]
Instruction OpenPage(Words& words);
// EVENT [JSON list]
Instruction SendEvent(Words& words);

// PAGE
Check PageIsOpen(Words& words);
Check PageIsClosed(Words& words);

}  // namespace ravlo::drive
