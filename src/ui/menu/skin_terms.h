// On what terms the shop offers a skin to this player, as the saved data stands.
#pragma once

#include "framework/tables/rows.h"

namespace ravlo {

struct SkinTerms {
    enum class Kind {
        Owned,
        Gems,
        Videos,
        // Locked until enough matches have been played; then it is sold for gems.
        Matches,
    };

    static SkinTerms Of(const SnackSkinData& skin);

    Kind kind;
    // Gems, videos in all, or matches still to play.
    int price = 0;
    int videosWatched = 0;
};

}  // namespace ravlo
