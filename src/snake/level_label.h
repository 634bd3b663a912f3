// The bubble above a dragon's head: a copy of "RoleInfo" or "BossRoleInfo", or of their gold twins for the player,
// "OwnRoleInfo", "OwnBossRoleInfo" and, in the menu, "ShowcaseRoleInfo".
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace ravlo::LevelLabel {

void SetText(engine::Object& label, std::string_view text);
// "Lv12"
void SetLevel(engine::Object& label, int level);

// Shows the titles that the player's places on the leaderboards earn, as many as the label has room for.
void ShowRankTitles(engine::Object& label);

}  // namespace ravlo::LevelLabel
