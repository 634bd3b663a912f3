// The bubble above a dragon's head: a copy of the template "RoleInfo" or "BossRoleInfo".
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace ravlo::LevelLabel {

void SetText(engine::Object& label, std::string_view text);
// "Lv12"
void SetLevel(engine::Object& label, int level);

// Turns the rivals' indigo bubble into the player's gold one.
void MarkAsPlayers(engine::Object& label);

// Shows the titles that the player's places on the leaderboards earn, as many as the label has room for.
void ShowRankTitles(engine::Object& label);

}  // namespace ravlo::LevelLabel
