// The banner that announces a showdown. The duel waits until it has been shown in full.
#pragma once

#include "ui/common/game_page.h"

namespace ravlo {

class BossUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;
};

}  // namespace ravlo
