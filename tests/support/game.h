// The whole game, started as a player would find it.
#pragma once

#include <gtest/gtest.h>

#include "app/boot.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "support/frames.h"

namespace test {

inline bool IsOpen(std::string_view page) { return ravlo::GameUICtr::Instance().FindPage(page) != nullptr; }

[[nodiscard]] inline bool RunUntilOpen(std::string_view page, int seconds = 10) {
    return RunUntil([page] { return IsOpen(page); }, seconds);
}

// Until it has opened and has settled.
inline void AwaitPage(std::string_view page) {
    if (!RunUntilOpen(page)) throw engine::Error("{} does not open", page);
    RunSeconds(1);
}

// With the newcomer's gift already taken, so that no offer covers the menu.
inline void BootToMenu() {
    ravlo::PlayerInfoMode().SetItem(ravlo::PlayerInfoMode::NewGiftGet, "1");
    ravlo::Boot();
    AwaitPage(ravlo::UINameEnum::Main);
}

}  // namespace test
