/*
 * Turns the surroundings of the player's snake into one direction to steer. A Glance sorts the
 * trigger boxes in view into the best meal, a sum of fears and a list of solids, all while it is
 * constructed. Wish picks between fear and meal, and Swerve bends a direction until it is clear of
 * the solids. Each decision builds a new Glance, so nothing is remembered from one to the next.
 * The heading that seeks death uses only the swerving and takes its goal from the standings.
 */
#include "drive/bot_tactics.h"

#include <algorithm>

#include "engine/physics/trigger_box.h"
#include "engine/render/camera.h"
#include "modes/match/match.h"
#include "snake/body/snake_body.h"
#include "snake/tags.h"

namespace ravlo::drive {

using namespace engine;

namespace {

// What a thing is thought to be worth, in pieces of food.
constexpr float FoodWorth = 1;
constexpr float DroppedFoodWorth = 4;
constexpr float PropWorth = 3;
constexpr float SegmentWorth = 3;
constexpr float HeadWorth = 8;

// Distances, in multiples of the snake's scale.
constexpr float FleeDistance = 10;
constexpr float LookAhead = 5;
constexpr float Berth = 1.2f;
// Added to the way to a meal that lies straight behind.
constexpr float CostOfTurningRound = 5;

constexpr int Probes = 4;
constexpr int SwerveStepDegrees = 20;
constexpr int HalfTurn = 180;
// The corners of a tall view lie this many half-heights from its middle.
constexpr float SightOverViewSize = 1.7f;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

// Where to make for to meet a snake's head.
Vec3 Ahead(const SnakeRoleCtr& snake, Vec3 from) {
    // The lead is half the distance: from 10 units away the goal lies 5 units before the head, and
    // it closes in on the head as the gap shrinks.
    const Object& head = snake.Self();
    return head.Position() + head.Forward() * glm::distance(head.Position(), from) * 0.5f;
}

// What the player sees at one moment.
class Glance {
public:
    explicit Glance(const Match& match)
        : me(match.Player->Require<SnakeRoleCtr>()), here(match.Player->Position()), scale(me.snakeRole->Scale()) {
        const Camera& camera = *match.camera;
        const Vec2 screen = camera.PixelSize();
        for (const TriggerBox* box : TriggerBox::InSphere(here, camera.orthographicSize * SightOverViewSize)) {
            const Vec2 point = camera.WorldToScreen(box->Self().Position());
            // Measured to the nearest point of the box, so a big thing counts as near even when
            // its centre is off the screen.
            const bool isClose = glm::distance(box->ClosestPoint(here), here) < LookAhead * scale;
            if (isClose || glm::clamp(point, Vec2(0), screen) == point) Notice(*box);
        }
    }

    // A zero fear means that no threat was noticed. Otherwise fear overrules every meal, and with
    // neither the snake keeps straight on.
    Vec3 Wish() const { return fear != Vec3(0) ? fear : meal.value_or(me.Self().Forward()); }

    // The open direction that is nearest to the wanted one.
    Vec3 Swerve(Vec3 wanted) const {
        // Trying its present side first keeps it from dithering in front of a wall.
        const float side = glm::cross(wanted, me.Self().Forward()).y >= 0 ? 1 : -1;
        // Tries the wanted way, then 20 degrees to either side, then 40, up to straight back. If
        // all are blocked the wanted way is returned as it is.
        for (int degrees = 0; degrees <= HalfTurn; degrees += SwerveStepDegrees) {
            for (const float sign : {side, -side}) {
                const Vec3 direction = DirectionOfYaw(YawOf(wanted) + sign * static_cast<float>(degrees));
                if (IsClear(direction * LookAhead * scale)) return direction;
            }
        }
        return wanted;
    }

private:
    void Notice(const TriggerBox& box) {
        const Object& thing = box.Self();
        const std::string& tag = thing.Tag();
        if (tag == Tags::SnakeFood) return Want(thing.Position(), FoodWorth);
        if (tag == Tags::BodyFoods) return Want(thing.Position(), DroppedFoodWorth);
        if (tag == Tags::Prop) return Want(thing.Position(), PropWorth);
        if (tag == Tags::SnakeHead) return NoticeHead(thing.Get<SnakeRoleCtr>());
        if (const auto* segment = thing.Get<SnakeBody>()) return NoticeSegment(*segment->snakeRole->Controller(), box);

        // A city within the player's level is a meal worth its Exp. One above it, like anything
        // else not recognised by now, is an obstacle.
        const CityData* kind = tag == Tags::City ? CityKind(thing) : nullptr;
        if (kind && kind->LevelNeeded() <= me.Level) return Want(thing.Position(), static_cast<float>(kind->Exp));
        solids.push_back(box.Shape());
    }

    // A head of the same or a lower level is a meal unless it is invincible. A stronger one is
    // feared only within range, and not while the player is invincible.
    void NoticeHead(const SnakeRoleCtr* other) {
        if (!other || other == &me) return;
        const Vec3 away = Flat(here - other->Self().Position());
        if (other->Level <= me.Level) {
            if (!other->Invincible) Want(Ahead(*other, here), HeadWorth);
        } else if (!me.Invincible && glm::length(away) < FleeDistance * std::max(scale, other->snakeRole->Scale())) {
            // Dividing by the squared distance leaves a push of one over the distance: 0.5 at 2
            // units, 0.125 at 8. The floor of 1 avoids a division by zero when the heads coincide.
            fear += away / std::max(glm::dot(away, away), 1.0f);
        }
    }

    void NoticeSegment(const SnakeRoleCtr& owner, const TriggerBox& box) {
        if (owner.Level > me.Level) {
            // Segments of a stronger snake are walls. The player's own match neither branch, so
            // they are ignored.
            solids.push_back(box.Shape());
        } else if (&owner != &me && !owner.Invincible) {
            Want(box.Self().Position(), SegmentWorth);
        }
    }

    void Want(Vec3 place, float worth) {
        const Vec3 way = Flat(place - here);
        // Runs from 0 for a thing straight ahead to 1 for one straight behind.
        const float turning = (1 - glm::dot(Normalized(way), me.Self().Forward())) / 2;
        // At scale 1, food 4 units ahead rates 1 / (4 + 1) = 0.2, and the same food behind rates 1
        // / (4 + 6) = 0.1.
        const float appeal = worth / (glm::length(way) + scale * (1 + turning * CostOfTurningRound));
        if (appeal <= bestAppeal) return;
        bestAppeal = appeal;
        meal = way;
    }

    bool IsClear(Vec3 way) const {
        for (int probe = 1; probe <= Probes; ++probe) {
            // Samples the way at its quarters, the end included but not the start.
            const Vec3 point = here + way * (static_cast<float>(probe) / Probes);
            const auto blocks = [&](const UprightBox& solid) {
                return glm::length(Flat(solid.ClosestPoint(point) - point)) < Berth;
            };
            // A point that clamping would move lies off the map, so the edge blocks like a solid.
            if (ClampToMap(point) != point || std::ranges::any_of(solids, blocks)) return false;
        }
        return true;
    }

    const SnakeRoleCtr& me;
    Vec3 here;
    float scale;
    // The way from here to the meal, not its position.
    std::optional<Vec3> meal;
    float bestAppeal = 0;
    Vec3 fear{0};
    std::vector<UprightBox> solids;
};

}  // namespace

Vec3 HeadingToThrive(const Match& match) {
    const Glance glance(match);
    return glance.Swerve(glance.Wish());
}

Vec3 HeadingToPerish(const Match& match) {
    const Vec3 here = match.Player->Position();
    const int level = match.Player->Require<SnakeRoleCtr>().Level;
    std::vector<AISnakeRoleCtr*> stronger = match.standings.Rivals();
    // Rivals of equal level go too, which leaves only the strictly stronger. The early return
    // below also guarantees that the search for the nearest has something to choose from.
    std::erase_if(stronger, [&](const AISnakeRoleCtr* rival) { return rival->Level <= level; });
    // Until there is one it circles on the spot, where there is nothing left to eat.
    if (stronger.empty()) return match.Player->Right();

    const auto distance = [&](const AISnakeRoleCtr* rival) { return glm::distance(rival->Self().Position(), here); };
    return Glance(match).Swerve(Flat(Ahead(*std::ranges::min(stronger, {}, distance), here) - here));
}

}  // namespace ravlo::drive
