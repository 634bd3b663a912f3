// A real match, with its HUD, that is kept at one load for as long as a case needs. Its snakes steer, eat, bounce and
// take props as ever; but none is hurt or grows, the clock does not run out, and what is eaten is put back.
#pragma once

#include "modes/match/timed_match.h"

namespace ravlo::bench {

struct Load {
    std::string_view scene = SceneName::Game;
    // The player's, which decides the zoom. Each rival is one level above the one before.
    int level = 0;
    int food = 0;
    int droppedFood = 0;
};

// The widest zoom begins at level 400, and snakes reach their largest size at 625.
inline constexpr Load FullLoad{.level = 400, .food = 850, .droppedFood = 2000};
inline constexpr Load FullLoadOfGiants{.level = 625, .food = 850, .droppedFood = 2000};
inline constexpr Load LateCity{.scene = SceneName::City, .level = 625};
// The most of the town that is ever seen with its shadows.
inline constexpr Load SunlitCity{.scene = SceneName::City, .level = 150};

class HeldMatch {
public:
    // Enters the match, and plays until the chains have spread out.
    explicit HeldMatch(const Load& load);

    // Undoes what the last frame did to the load.
    void Restore();

    // Ordinary food beyond the arena's edge. It is on no list, so no snake makes for it either.
    void AddUnreachableFood(int count) const;
    // From now on all that could be eaten hangs above the heads, where the contact search still meets it.
    void PutFoodOutOfReach() { isFoodOutOfReach = true; }

    SnakeRoleCtr& Player() const { return match.Player->Require<SnakeRoleCtr>(); }

    TimedMatch& match;

private:
    void RestoreSnakes();
    void RestoreFood() const;
    engine::Object& MakeFood(engine::Vec3 place) const;

    Load load;
    std::vector<engine::Handle<SnakeRoleCtr>> snakes;
    bool isFoodOutOfReach = false;
};

}  // namespace ravlo::bench
