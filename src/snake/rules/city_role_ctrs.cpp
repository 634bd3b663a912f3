/*
 * Makes the city's boxes act as walls, and has its computer snakes hunt those boxes in place of
 * the food list. CityCheck gathers the boxes near the head, turns the head out of each one whose
 * footprint holds it, and then bounces the snake if it is moving. The player's controller adds an
 * outline effect for the first building eaten.
 */
#include "snake/rules/city_role_ctrs.h"

#include "engine/physics/trigger_box.h"
#include "engine/render/outline.h"
#include "engine/scene/scene.h"
#include "framework/tables/rows.h"
#include "framework/util/collision_tool.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float WallCheckRadius = 2;
constexpr float SearchRadius = 10;

bool IsInFootprint(Vec3 point, const TriggerBox& box) {
    const Bounds bounds = box.WorldBounds();
    return CollisionTool::IsPointInHorizontalPlane(point, bounds.Center(), bounds.Size());
}

}  // namespace

Vec3 TurnOutOf(const TriggerBox& box, Object& head) {
    const Vec3 middle = box.Self().Position();
    CollisionTool::MyCheckAndCorrectPointBoxCollision(head, middle, box);
    // Measured after the correction, so that the bounce starts from where the head now is.
    const Vec3 away = head.Position() - middle;
    head.Face(away);
    return away;
}

template <class Controller>
void CityRules<Controller>::CityCheck() {
    Object& head = this->Self();
    for (const TriggerBox* box : CityWithin(WallCheckRadius)) {
        if (!IsInFootprint(head.Position(), *box)) continue;
        const Vec3 away = TurnOutOf(*box, head);
        // A computer snake that is already rigid is turned out of the wall but not bounced again,
        // and its other boxes wait for the next check. The player gets no such exception.
        if (!this->IsPlayer && this->Rigidity) return;
        // A head that stands in a wall would strike sparks in every frame.
        if (!this->snakeRole->IsMoving()) continue;
        this->BackMove(away, head.Position(), false);
        this->TurnRigid();
    }
}

template <class Controller>
const std::vector<TriggerBox*>& CityRules<Controller>::CityWithin(float radius) {
    // The same list is refilled each time, so a loop over the result must not call this again.
    TriggerBox::FindInSphere(this->Self().Position(), radius, cityLayer, nearby);
    return nearby;
}

// The template's bodies are in this source file, so each controller that CityRules wraps needs its
// own line here.
template class CityRules<AISnakeRoleCtr>;
template class CityRules<PlayerSnakeRoleCtr>;

void CityAISnakeRoleCtr::LookFoodBehavior() {
    Nearest nearest(Self().Position());
    for (const TriggerBox* box : CityWithin(SearchRadius)) nearest.Consider(&box->Self());
    // With no box in reach this gets null, and the snake idles until its next search.
    Hunt(nearest.Found());
}

void CityPlayerSnakeRoleCtr::EatCityEvent(const CityData& kind) {
    if (_hadEatCity || kind.Name != "Building") return;
    Scene::Require("MainCamera").Require<Outline>().SetEnabled(true);
    _hadEatCity = true;
}

}  // namespace ravlo
