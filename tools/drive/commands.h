// The commands of a script; docs/drive.md describes them.
#pragma once

#include <string_view>

#include "drive/game.h"
#include "drive/words.h"

namespace ravlo::drive {

// Throws when the line is no command, or its arguments are not the command's.
Instruction ParseCommand(std::string_view line);

}  // namespace ravlo::drive
