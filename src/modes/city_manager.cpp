/*
 * Plays a timed match on a copy of the town map. InitGround waits for the map and gathers the
 * spawn points into posList; PlayerStart and RivalStarts then take points out of that list, and
 * RespawnPoint draws from what is left. While the match runs, each frame compares the snakes'
 * heads with the obstacle bounds stored at loading and turns back those that are inside.
 */
#include "modes/city_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "snake/rules/city_role_ctrs.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr Vec3 MapPlace{0, 0.01f, 0};
// From here on so much of the town is in view that its shadows cost more than they show.
constexpr int ShadowlessLevel = 200;

// Clamping leaves a point unchanged only when it lies within the bounds on all three axes, faces
// included. On an axis from 0 to 2, a 2 stays 2 and counts as inside, while a 3 becomes 2 and does
// not.
bool Holds(const Bounds& bounds, Vec3 point) { return glm::clamp(point, bounds.min, bounds.max) == point; }

}  // namespace

CityManager::CityManager()
    : TimedMatch({.mode = GameMode::City,
                  .matchingPage = UINameEnum::Matching2UI,
                  .hud = UINameEnum::GamingCityUI,
                  .player = Breed::Of<SnakeRole, CityPlayerSnakeRoleCtr>(),
                  .rivals = Breed::Of<CitySnakeRole, CityAISnakeRoleCtr>(),
                  .restyledPlayer = Breed::Of<CitySnakeRole, CityPlayerSnakeRoleCtr>(),
                  .playerSpeedUp = ConfigCtr::OutPropSpeedUp,
                  .crowd = {.size = ConfigCtr::CityAICount, .mostFromBoard = 4, .tableRows = ConfigCtr::CityAICount},
                  .food = {},
                  .zoom = ConfigCtr::CityOrthographicScale,
                  .leaderGrant = {.snakes = 4, .share = {0.7f, 2.0f}},
                  .ticksAtStart = true},
                 {.seconds = &SDKManager::city, .offers = &SDKManager::CityAddTimeCount, .countsDown = false}) {}

Task<> CityManager::InitGround() {
    co_await InitCity();
    // The walk begins at the AI node itself, so that node's own position is the first entry, which
    // RivalStarts relies on.
    MapObj->Child("AI").ForTree([this](const Object& point) { posList.push_back(point.Position()); });
}

Task<> CityManager::InitCity() {
    const Handle<Object> pattern = co_await GetPrefabPoolObj("Map");
    MapObj = pattern->Copy({.position = MapPlace});
    // The pooled template is hidden once copied, so that the town is not shown twice.
    pattern->SetActive(false);
    for (TriggerBox* box : MapObj->Child("Obstacles").GetAllInTree<TriggerBox>()) {
        ObstaclesBoxList.push_back({box, box->WorldBounds()});
    }
}

Vec3 CityManager::PlayerStart() {
    const auto drawn = posList.begin() + Random::IndexIn(posList);
    // The place is copied out before the erase, which invalidates the iterator. The list must hold
    // at least one point here, and the erase keeps rivals from starting on the player's point.
    const Vec3 place = *drawn;
    posList.erase(drawn);
    return place;
}

// The first point is the node that holds the others, unless the player has taken it.
std::vector<Vec3> CityManager::RivalStarts() {
    // This shrinks the member and not just the result, so RespawnPoint later draws from the same
    // reduced list.
    if (!posList.empty()) posList.erase(posList.begin());
    return posList;
}

Vec3 CityManager::RespawnPoint() { return posList[Random::IndexIn(posList)]; }

void CityManager::OnZoomChanged() {
    // The level is compared anew at each zoom change: at 199 the light casts shadows, at 200 it
    // does not.
    Scene::Require("CityLight").Require<Light>().shadows = PlayerCtr().Level < ShadowlessLevel;
}

void CityManager::OnMatchFrame() {
    // IsGameStart holds in every state but Read, so snakes still waiting for the start are not
    // tested.
    if (IsGameStart()) ObstaclePlayerCheck();
}

// Each obstacle throws back one snake in a frame, the first of the ranking.
void CityManager::ObstaclePlayerCheck() {
    for (const Obstacle& obstacle : ObstaclesBoxList) {
        const auto isInside = [&](Handle<Object> head) { return Holds(obstacle.bounds, head->Position()); };
        const auto head = std::ranges::find_if(standings.RoleList, isInside);
        if (head == standings.RoleList.end()) continue;

        const Vec3 away = TurnOutOf(*obstacle.box, **head);
        auto& snake = (*head)->Require<SnakeRoleCtr>();
        // A snake that is not moving is left alone, and the obstacle then looks for no other head
        // in this frame.
        if (!snake.snakeRole->IsMoving()) continue;
        snake.BackMove(away, false);
        snake.TurnRigid();
    }
}

}  // namespace ravlo
