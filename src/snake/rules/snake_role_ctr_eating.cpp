// What food is worth, and how it leaves the arena.
#include "engine/physics/trigger_box.h"
#include "framework/util/parse.h"
#include "snake/rules/mouth.h"
#include "snake/rules/snake_role_ctr.h"
#include "snake/tags.h"

namespace ravlo {
namespace {

using namespace engine;

// The highest level of each band but the last.
constexpr std::array BandTops{30, 1500, 2500, 4000, 5500, 7500, 9500};
constexpr int EatEffectsPerWindow = 4;

}  // namespace

int ForLevelBand(const LevelBands& table, int level) {
    // Finds the first top that is not below the level: 30 gives entry 0, 31 gives entry 1, and
    // anything above 9500 gives entry 7. The table therefore needs eight entries, one more than
    // there are tops.
    return table[std::ranges::lower_bound(BandTops, level) - BandTops.begin()];
}

int DropperLevel(const Object& item) {
    const auto level = ParseNumber(item.Name());
    return level ? *level : throw Error("the dropped food \"{}\" is not named after a level", item.Name());
}

int SnakeRoleCtr::GetLevelExp(const Object& item) const {
    return ForLevelBand(ConfigCtr::BodyFoodExp, DropperLevel(item));
}

// An InitLevel still at -1 falls into the first band.
int SnakeRoleCtr::GetInitLevelExp() const { return ForLevelBand(ConfigCtr::InitLevelBodyFoodExp, InitLevel); }

void SnakeRoleCtr::EatFood(Object& item, bool effect) { Swallow(item, FoodExp, false, effect); }

void SnakeRoleCtr::EatBodyFood(Object& item, bool effect) {
    Swallow(item, IsPlayer ? GetLevelExp(item) + GetInitLevelExp() : PiecesOfBodyFood * FoodExp, true, effect);
}

void SnakeRoleCtr::Swallow(Object& item, int points, bool inPieces, bool effect) {
    // Given point by point, so that each can bring its own segment and level-up; one call with the
    // sum would bring at most one of each.
    for (int i = 0; i < points; ++i) AddExp();
    GamingManager->Foods.Remove(item);
    // The player's item stays in the arena while it flies, and must not be eaten again on the way.
    item.Require<TriggerBox>().SetEnabled(false);
    if (IsPlayer) {
        DrawIn(item, inPieces);
    } else {
        item.Destroy();
    }
    FinishEating(item, effect);
}

void SnakeRoleCtr::DrawIn(Object& item, bool inPieces) const {
    std::vector<std::pair<Handle<Object>, Vec3>> starts;
    // World positions are noted before the flight, so each piece keeps its own path: at 0.5 flown
    // it is halfway between its start and the mouth's present place.
    for (Object* piece : inPieces ? item.Children() : std::vector{&item}) starts.emplace_back(piece, piece->Position());
    FlyToMouth(item, snakeRole, [starts = std::move(starts)](Vec3 mouth, float flown) {
        for (const auto& [piece, start] : starts) piece->SetPosition(glm::mix(start, mouth, flown));
    }).OnComplete([&item] { item.Destroy(); });
}

void SnakeRoleCtr::FinishEating(Object& item, bool effect) {
    RoleInfoTween();
    EatFoodEvent(item);
    snakeRole->EatFoodEvent();
    if (effect) EatEff();
}

void SnakeRoleCtr::EatEff() {
    // The fifth and later effects in a window are dropped, until OnUpdate resets the count.
    if (!IsPlayer || ++DevourBallCount > EatEffectsPerWindow) return;
    GamingManager->PlayEffect("Fx/DevourBall", Self().Position(), snakeRole->Scale());
}

void SnakeRoleCtr::CycleMagnet() {
    // Counts down even without a magnet, so switching one on again soon does not bring an early
    // sweep. At zero, a new magnet sweeps in the next update.
    if (MagnetTime > 0) --MagnetTime;
    if (MagnetTime > 0 || !Magnet) return;
    MagnetTime = FramesPerWindow;
    for (TriggerBox* box : TriggerBox::InSphere(Self().Position(), ConfigCtr::MagnetRange * snakeRole->Scale())) {
        Object& item = box->Self();
        // Props and city objects in range are left alone. Passing false keeps a sweep from using
        // up the window's eat effects.
        if (item.Tag() == Tags::SnakeFood) EatFood(item, false);
        if (item.Tag() == Tags::BodyFoods) EatBodyFood(item, false);
    }
}

}  // namespace ravlo
