/*
 * Sets up what the tests rely on before any of them runs: asset folders with the tests' own listed
 * first, a clock at a known time, and the engine's components.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/components.h"
#include "engine/core/clock.h"
#include "support/log_watch.h"
#include "support/source_folder.h"

int main(int argc, char** argv) {
    constexpr int64_t MondayNoon = 1'767'614'400'000;  // 2026-01-05T12:00:00Z
    testing::InitGoogleTest(&argc, argv);
    engine::Assets::SetFolders({test::SourceFolder() + "/tests/assets", test::SourceFolder() + "/assets"});
    engine::Clock::Simulate(MondayNoon);
    engine::RegisterEngineComponents();
    test::FailOnLoggedErrors();
    return RUN_ALL_TESTS();
}
