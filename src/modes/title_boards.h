// The leaderboards whose refresh may change the titles on the player's label.
#pragma once

#include "framework/events/owned_action.h"

namespace ravlo {

struct TitleBoards {
    // `action` runs whenever one of them has been loaded, until it is removed.
    void SetCallBack(const OwnedAction& action) const;
    void RemoveCallBack(const OwnedAction& action) const;

    bool withCity = false;
};

}  // namespace ravlo
