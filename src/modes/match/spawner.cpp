/*
 * Scatters food and drops props at random points, on two timers that Begin sets. Both kinds are
 * placed by Drop, which copies a template, and both are sized by the player: food by the tier of
 * its level, props by the scale of its body. The food template is fetched once and kept on the
 * match, and the number of items lying about decides whether more are added.
 */
#include "modes/match/spawner.h"

#include "engine/core/random.h"
#include "framework/events/time_manager.h"
#include "framework/scenes/prop_item.h"
#include "framework/scenes/resources_tool.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int TopUpMs = 1000;
constexpr int PropMs = ConfigCtr::CratePropTime * 1000;
constexpr float FacingCamera = 180;

struct PropKind {
    std::string_view name;
    PropType type;
};

constexpr std::array<PropKind, 3> PropKinds{
    {{"Magnet", PropType::Magnet}, {"Shield", PropType::Shield}, {"SpeedUp", PropType::SpeedUp}}};

Object& Drop(const Object& pattern, std::string_view name, float scale, const GroundSquare& area) {
    // Corners 3 and 1 lie diagonally opposite, so the two of them give both bounds of x and of z.
    const float x = Random::Range(area[3].x, area[1].x);
    const float z = Random::Range(area[3].z, area[1].z);
    // The height grows with the scale, so a copy of scale 2 is placed at twice ItemHeight.
    Object& copy = pattern.Copy({.position = Vec3(x, scale * ItemHeight, z)});
    copy.SetName(std::string(name));
    copy.SetLocalScale(scale);
    return copy;
}

}  // namespace

void Spawner::Prepare() const {
    if (!rules.food.empty()) ResourcesTool::PreparePrefab(rules.food);
    for (const PropKind& kind : PropKinds) ResourcesTool::PreparePrefab(kind.name);
}

void Spawner::Begin() {
    // A mode without food skips the template, the first scattering and the top-ups, but still gets
    // props. Food is asked for at once, whereas the first prop waits for its timer.
    if (!rules.food.empty()) {
        CreateRamdonFood();
        CreateInitFood();
        TimeManager::Instance().Loop(TopUpMs, {match, [this] { CreateRamdonFood(); }});
    }
    TimeManager::Instance().Loop(PropMs, {match, [this] { CreateItemRamdon(); }});
}

// Gives the food already lying about the size that new food gets, for when the player has reached
// another tier.
void Spawner::RescaleFood() {
    const float scale = GetFoodScale();
    for (const Handle<Object> food : match.Foods) food->SetLocalScale(scale);
}

Task<> Spawner::CreateRamdonFood() {
    co_await FetchFoodPrefab();
    const int lying = match.Foods.Count();
    // Nothing is added until the count falls below the minimum, and then it is filled to the
    // maximum. With limits of 100 and 150, 99 lying bring 51 more, and 100 bring none.
    if (lying < ConfigCtr::FoodMinCount) ScatterFood(ConfigCtr::FoodMaxCount - lying, ConfigCtr::MapFoodBound);
}

Task<> Spawner::CreateInitFood() {
    co_await FetchFoodPrefab();
    ScatterFood(ConfigCtr::FoodInitCount, ConfigCtr::MapInitFoodBound);
}

Task<> Spawner::CreateItemRamdon() {
    // The timer runs on through pauses, so a turn that falls in one, or finds the arena full, is
    // simply skipped.
    if (!IsRunning() || match.Props.Count() >= ConfigCtr::MaxProp) co_return;
    const PropKind kind = PropKinds[Random::IndexIn(PropKinds)];
    const Handle<Object> pattern =
        co_await match.GetPrefabPoolObj(std::string(kind.name), Arena::PoolPosition, FromEuler({0, FacingCamera, 0}));
    if (!pattern) co_return;
    Object& prop = Drop(*pattern, kind.name, GetPlayerScale(), ConfigCtr::MapBound);
    prop.GetOrAdd<PropItem>().propType = kind.type;
    match.Props.Add(prop);
}

Task<> Spawner::FetchFoodPrefab() {
    if (!match.FoodPrefab) match.FoodPrefab = co_await match.GetPrefabPoolObj(std::string(rules.food));
}

void Spawner::ScatterFood(int count, const GroundSquare& area) {
    // Checked here because the callers have just waited for the template, and the match may have
    // been held or ended meanwhile. A count of zero or less scatters nothing.
    if (!IsRunning() || !match.FoodPrefab) return;
    const float scale = GetFoodScale();
    for (int i = 0; i < count; ++i) match.Foods.Add(Drop(*match.FoodPrefab, "SnakeFood", scale, area));
}

// Indexed by the tier itself, so tier 0 has an entry of its own, unlike in MatchView::Zoom.
float Spawner::GetFoodScale() const { return ConfigCtr::FoodsScale[TierOfLevel(PlayerCtr().Level)]; }

}  // namespace ravlo
