// What one match mode may do differently from another. The defaults are those of an ordinary open arena.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "framework/events/names.h"
#include "framework/tables/config_ctr.h"
#include "framework/util/enums.h"
#include "modes/ladder.h"
#include "modes/title_boards.h"
#include "snake/body/snake_role.h"
#include "snake/rules/ai_snake_role_ctr.h"
#include "snake/rules/player_snake_role_ctr.h"

namespace ravlo {

// The two components that make a head a snake.
struct Breed {
    template <class Body, class Controller>
    static constexpr Breed Of() {
        return {[](engine::Object& head) -> SnakeRole& { return head.Add<Body>(); },
                [](engine::Object& head) -> SnakeRoleCtr& { return head.Add<Controller>(); }};
    }

    SnakeRole& (*addBody)(engine::Object& head);
    SnakeRoleCtr& (*addController)(engine::Object& head);
};

// Where the computer snakes' names come from: a leaderboard if one is loaded, and for the rest the table of rivals.
struct Crowd {
    enum class Board { FirstLoaded, LastLoaded };

    int size = ConfigCtr::AICount;
    Board board = Board::FirstLoaded;
    int mostFromBoard = 19;
    // How many of the table's rows, from the top, may lend their names.
    int tableRows = std::numeric_limits<int>::max();
};

// A part of the gap between a computer snake's level and the player's, drawn afresh for each grant.
struct Share {
    float least;
    float most;
};

// What the top of the ranking is given each second once the player has passed the catch-up cap.
struct LeaderGrant {
    int snakes = 3;
    Share share{0.7f, 1.2f};
};

// Which of the grants to far snakes pass over one that has reached the catch-up cap.
enum class CappedGrants { All, ForcedOnly };

enum class GiftUse { Kept, Spent };

struct MatchRules {
    GameMode mode;
    // What the revive page, the extra-time page and the analytics are told.
    GameMode reportedMode = mode;
    std::string_view matchingPage = UINameEnum::MatchingUI;
    std::string_view hud;
    Ladder ladder = ClassicLadder;

    Breed player = Breed::Of<SnakeRole, PlayerSnakeRoleCtr>();
    Breed rivals = Breed::Of<SnakeRole, AISnakeRoleCtr>();
    // The player after a change of skin.
    Breed restyledPlayer = player;
    float playerSpeedUp = 1;
    Crowd crowd;
    // None means every skin that is not a boss's.
    std::span<const int> rivalSkins;

    // None means that no food is spawned.
    std::string_view food = "SnakeFoods/SnakeFood";
    std::array<float, 3> zoom = ConfigCtr::OrthographicScale;
    CappedGrants cappedGrants = CappedGrants::All;
    LeaderGrant leaderGrant;

    GiftUse giftUse = GiftUse::Kept;
    // The clock takes its first step as the snakes set off, instead of a second later.
    bool ticksAtStart = false;
    TitleBoards titleBoards{.withCity = true};
};

}  // namespace ravlo
