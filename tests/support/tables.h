// Loads the game's configuration tables for a test.
#pragma once

#include "framework/tables/data_manager.h"
#include "support/frames.h"

namespace test {

inline void LoadTables() {
    if (ravlo::DataManager::IsComplete()) return;
    ravlo::DataManager::Init();
    RunFrames();
}

}  // namespace test
