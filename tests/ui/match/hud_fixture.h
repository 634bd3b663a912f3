// The real pages over a real match.
#pragma once

#include "framework/scenes/scene_controller.h"
#include "modes/gaming_manager.h"
#include "support/page_fixture.h"

namespace ravlo {

class HudTest : public test::PageTest {
protected:
    // Runs to the frame in which the classic match starts.
    void StartMatch() {
        test::BootToMenu();
        SceneController::Instance().LoadScene<GamingManager>(SceneName::Game);
        ASSERT_TRUE(test::RunUntil([this] {
            match = SceneBase::Active<Match>();
            return match && match->State() == GameState::Start;
        }));
    }

    // The same, and then holds it, so that only the test speaks to the HUD.
    void HoldMatch() {
        StartMatch();
        test::RunSeconds(1.5);
        match->GameStopUIEvent();
    }

    void KillPlayer() const {
        match->standings.Rivals().front()->snakeRole->AttackHead(*match->Player);
        ASSERT_TRUE(test::RunUntilOpen(UINameEnum::GameOver));
    }

    engine::Handle<Match> match;
};

}  // namespace ravlo
