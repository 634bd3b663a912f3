// The themed arena: a classic match with its own ladder, its own family of skins, and music while it runs.
#pragma once

#include "modes/match/stage_match.h"

namespace ravlo {

class BimbalManager final : public StageMatch {
public:
    BimbalManager();

    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;
    void GameStart() override;
    void GameStop() override;

private:
    void OnArenaReady() override;
    // Plays the music from its beginning, if the match is running.
    void InitBgm();
};

}  // namespace ravlo
