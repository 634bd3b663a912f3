// The touch pad of the bacon scene.
#pragma once

#include "ui/common/game_page.h"

namespace ravlo {

class GamingBaconUICtr final : public GamePage {
public:
    void gm_RotaTouchDownEvent() const { SendEventToSceneManager(UIEventEnum::TouchDown); }
    void gm_RotaTouchUpEvent() const { SendEventToSceneManager(UIEventEnum::TouchUp); }

    RAVLO_HANDLERS(GamePage, gm_RotaTouchDownEvent, gm_RotaTouchUpEvent);
};

}  // namespace ravlo
