/*
 * Builds a match at a chosen load and repairs that load before each frame. The constructor starts
 * the match, grows the snakes to their levels and plays the settling time; after that the caller
 * alternates Restore with a frame. Restore resets the clock, the levels and the food, and throws
 * if a snake has stopped or lost length, so that a lighter load is never measured in place of the
 * one asked for.
 */
#include "bench/held_match.h"

#include "bench/play.h"
#include "engine/core/random.h"
#include "snake/tags.h"

namespace ravlo::bench {

using namespace engine;

namespace {

constexpr int SettlingFrames = 20 * Time::FramesPerSecond;
constexpr int HeldClock = 45;
constexpr float ArenaReach = ConfigCtr::MapBound[1].x;
// More than any head or magnet reaches.
constexpr float OutOfReach = 100;
constexpr float PlayerTurnPerFrame = 0.5f;

Vec3 AnywhereInArena() { return {Random::Range(-ArenaReach, ArenaReach), 0, Random::Range(-ArenaReach, ArenaReach)}; }

// Levels are gained one after another through AddExp, as in play, before the length is filled up.
// The last line sets the limit of the scale to the value reached by then.
void Grow(SnakeRoleCtr& snake, int level) {
    SnakeRole& body = *snake.snakeRole;
    snake.Invincible = true;
    while (snake.Level < level) snake.AddExp();
    body.AddLength(body.MaxBodyCount - body.Length());
    body.MaxScaleNum = body.AddScaleNum;
}

// Food that already hangs high enough is skipped, so calling this before each frame moves just the
// newcomers.
void Lift(const ItemList& items) {
    for (const Handle<Object> item : items) {
        const Vec3 place = item->Position();
        if (place.y < OutOfReach) item->SetPosition({place.x, OutOfReach, place.z});
    }
}

}  // namespace

HeldMatch::HeldMatch(const Load& load) : match(StartMatch(load.scene)), load(load) {
    // The player goes first, because levels are given out in this order: at FullLoad the player
    // gets 400, the first rival 401, the next 402.
    snakes.emplace_back(Player());
    for (AISnakeRoleCtr* rival : match.standings.Rivals()) snakes.emplace_back(rival);
    for (int level = load.level; const Handle<SnakeRoleCtr> snake : snakes) Grow(*snake, level++);
    // MakeFood copies this prefab, so a load with food has to wait for it; a load without food
    // need not.
    RunUntil([&] { return load.food == 0 || match.FoodPrefab; });
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        Restore();
        TimeFrame();
    }
}

// The food is put back before the lifting, so that new pieces are raised in the same call.
void HeldMatch::Restore() {
    match.CurTime = HeldClock;
    RestoreSnakes();
    RestoreFood();
    if (isFoodOutOfReach) {
        Lift(match.Foods);
        Lift(match.Props);
    }
}

void HeldMatch::RestoreSnakes() {
    for (int level = load.level; const Handle<SnakeRoleCtr> snake : snakes) {
        if (!snake->snakeRole->IsMoving() || snake->snakeRole->Length() != ConfigCtr::MaxBodyCount) {
            throw Error("the load has not held: {} is still or short", snake->NickName);
        }
        // Takes back what was eaten since the last call, in the same order of levels as the
        // constructor used.
        snake->Level = snake->Exp = level++;
    }
    // In circles, so that the camera stays where the others are.
    Player().MoveRotaDown(DirectionOfYaw(YawOf(match.Player->Forward()) + PlayerTurnPerFrame));
}

void HeldMatch::RestoreFood() const {
    const auto isOrdinary = [](Handle<Object> item) { return item->Tag() == Tags::SnakeFood; };
    // Counts the ordinary food once and then keeps the tally by itself. Dropped food has to be
    // left out here, or it would stand in for ordinary pieces.
    for (auto lying = std::ranges::count_if(match.Foods, isOrdinary); lying < load.food; ++lying) {
        match.Foods.Add(MakeFood(AnywhereInArena()));
    }
    // Tests the total again after each drop, so it does not matter how many pieces one call adds.
    // At FullLoad it stops at 850 + 2000 = 2850 or just above.
    while (match.Foods.Count() < load.food + load.droppedFood) {
        snakes[Random::IndexIn(snakes)]->snakeRole->DropFood(AnywhereInArena());
    }
}

Object& HeldMatch::MakeFood(Vec3 place) const {
    const float scale = ConfigCtr::FoodsScale[TierOfLevel(load.level)];
    Object& food = match.FoodPrefab->Copy({.position = place + Axis::Up * (scale * ItemHeight)});
    food.SetLocalScale(scale);
    return food;
}

void HeldMatch::AddUnreachableFood(int count) const {
    // Shifts the square of places by its full width and 100 more, so its near side lies 100 beyond
    // the arena's edge.
    constexpr Vec3 Beside = Axis::Right * (2 * ArenaReach + OutOfReach);
    for (int i = 0; i < count; ++i) MakeFood(AnywhereInArena() + Beside);
}

}  // namespace ravlo::bench
