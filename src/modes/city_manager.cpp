#include "modes/city_manager.h"

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr Vec3 MapPlace{0, 0.01f, 0};
// From here on so much of the town is in view that its shadows cost more than they show.
constexpr int ShadowlessLevel = 200;

}  // namespace

CityManager::CityManager()
    : TimedMatch({.mode = GameMode::City,
                  .matchingPage = UINameEnum::Matching2UI,
                  .hud = UINameEnum::GamingCityUI,
                  .title = "城市模式",
                  .rivals = Breed::Of<CitySnakeRole, AISnakeRoleCtr>(),
                  .restyledPlayer = Breed::Of<CitySnakeRole, PlayerSnakeRoleCtr>(),
                  .playerSpeedUp = ConfigCtr::OutPropSpeedUp,
                  .crowd = {.size = ConfigCtr::CityAICount, .mostFromBoard = 4, .tableRows = ConfigCtr::CityAICount},
                  .food = {},
                  .zoom = ConfigCtr::CityOrthographicScale,
                  .leaderGrant = {.snakes = 4, .share = {0.7f, 2.0f}},
                  .ticksAtStart = true},
                 {.seconds = &SDKManager::city, .offers = &SDKManager::CityAddTimeCount, .countsDown = false}) {}

Task<> CityManager::InitGround() {
    co_await InitCity();
    MapObj->Child("AI").ForTree([this](const Object& point) { posList.push_back(point.Position()); });
}

Task<> CityManager::InitCity() {
    const Handle<Object> pattern = co_await GetPrefabPoolObj("Map");
    MapObj = pattern->Copy({.position = MapPlace});
    pattern->SetActive(false);
}

Vec3 CityManager::PlayerStart() {
    const auto drawn = posList.begin() + Random::IndexIn(posList);
    const Vec3 place = *drawn;
    posList.erase(drawn);
    return place;
}

// The first point is the node that holds the others, unless the player has taken it.
std::vector<Vec3> CityManager::RivalStarts() {
    if (!posList.empty()) posList.erase(posList.begin());
    return posList;
}

Vec3 CityManager::RespawnPoint() { return posList[Random::IndexIn(posList)]; }

void CityManager::OnZoomChanged() {
    Scene::Require("CityLight").Require<Light>().shadows = PlayerCtr().Level < ShadowlessLevel;
}

}  // namespace ravlo
