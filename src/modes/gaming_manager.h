// The classic arena. It alone uses up gift packs, and its opening is where the periodic records start afresh.
#pragma once

#include "modes/match/stage_match.h"

namespace ravlo {

class GamingManager final : public StageMatch {
public:
    GamingManager();

    void InitBigGiftUIEvent() { InitBigGift(); }

    RAVLO_HANDLERS(StageMatch, InitBigGiftUIEvent, UpInitLevelUIEvent);

private:
    void OnArenaReady() override;
};

}  // namespace ravlo
