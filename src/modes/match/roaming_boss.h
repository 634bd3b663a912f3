// The stage's boss, circling just outside the arena for the whole match. It takes no part in the rules.
#pragma once

#include "modes/gaming_base_manager.h"

namespace ravlo {

engine::Task<> InitBoss(GamingBaseManager& match, int skin);

}  // namespace ravlo
