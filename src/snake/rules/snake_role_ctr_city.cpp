// Eating a city object, and its return.
#include "engine/core/log.h"
#include "engine/physics/trigger_box.h"
#include "framework/tables/rows.h"
#include "framework/util/parse.h"
#include "snake/rules/mouth.h"
#include "snake/rules/snake_role_ctr.h"

namespace ravlo {
namespace {

using namespace engine;

constexpr size_t IdDigits = 3;
constexpr float RegrowSeconds = 1;

std::string_view NameEnding(const Object& object) {
    const std::string_view name = object.Name();
    // Taking the smaller length keeps the start from going below zero when a name has fewer than
    // three characters; such a name comes back whole.
    return name.substr(name.size() - std::min(name.size(), IdDigits));
}

std::optional<int> CityId(const Object& object) {
    // Short names are refused here, because NameEnding would return them whole and a name like "7"
    // could pass for an id.
    return object.Name().size() < IdDigits ? std::nullopt : ParseNumber(NameEnding(object));
}

// A part without an id of its own belongs to the group above it, which is eaten whole.
auto& WholeOf(auto& item) { return !CityId(item) && item.Parent() ? *item.Parent() : item; }

void SwitchBoxes(Object& city, bool isGroup, bool on) {
    if (!isGroup) return city.Require<TriggerBox>().SetEnabled(on);
    for (TriggerBox* box : city.GetAllInTree<TriggerBox>()) box->SetEnabled(on);
}

}  // namespace

const CityData* CityKind(const Object& item) {
    const std::optional<int> id = CityId(WholeOf(item));
    return id ? CityData::FindDataById(*id) : nullptr;
}

void SnakeRoleCtr::EatCity(Object& item, bool effect) {
    GamingManager->Foods.Remove(item);
    Object& city = WholeOf(item);
    // WholeOf returns the item itself unless it climbed to the parent, so differing addresses mean
    // a group.
    const bool isGroup = &city != &item;
    const std::optional<int> id = CityId(city);
    if (!id) return Log::Warning(" EatCity error str1 :  {}", NameEnding(city));
    const CityData& kind = CityData::GetDataById(*id);
    // Leaves before the boxes are switched off, so a snake that has grown can still eat the object
    // later.
    if (Level < kind.LevelNeeded()) return;

    EatCityEvent(kind);
    // Switched off before the flight, so that the object cannot be touched again until it has
    // grown back.
    SwitchBoxes(city, isGroup, false);
    // Separate calls matter, since one AddExp gives at most one level-up and one segment. A
    // FoodExp of 2 and a kind worth 5 make two gains of 5, not one of 10.
    for (int i = 0; i < FoodExp; ++i) AddExp(kind.Exp);
    // The home position is copied now because the flight moves the object to the mouth.
    const auto respawn = [&city, isGroup, home = city.Position()] { ReSpawnCity(home, city, isGroup); };
    if (IsPlayer) {
        FlyToMouth(city, snakeRole, [&city, start = item.Position()](Vec3 mouth, float flown) {
            city.SetPosition(glm::mix(start, mouth, flown));
            // Multiplies the scale that earlier steps have already reduced: steps at 0.5 and 0.75
            // leave 0.125 of the original size.
            city.SetLocalScale(city.LocalScale() * (1 - flown));
        }).OnComplete(respawn);
    } else {
        respawn();
    }
    FinishEating(item, effect);
}

void SnakeRoleCtr::ReSpawnCity(Vec3 spawnPos, Object& city, bool isInsideObs) {
    if (city.Name() == "obs") Log::Warning("ReSpawnCity obs");
    city.SetActive(false);
    Tween::After(city, ConfigCtr::CityReSpawnTime, [&city, spawnPos, isInsideObs] {
        city.SetPosition(spawnPos);
        city.SetLocalScale({1, 0, 1});
        Tween::Scale(city, Vec3(1), RegrowSeconds).SetEase(Ease::OutBack).OnComplete([&city, isInsideObs] {
            city.SetActive(true);
            // The boxes come back last, so the object cannot be eaten before it is full size.
            SwitchBoxes(city, isInsideObs, true);
        });
    });
}

}  // namespace ravlo
