// A computer snake: it runs straight, looks for food once a second, and makes for the player when the match says so.
#pragma once

#include "snake/rules/snake_role_ctr.h"

namespace ravlo {

class AISnakeRoleCtr : public SnakeRoleCtr {
public:
    void RamdomDir();
    virtual void LookFoodBehavior();

    void DeathEvent(engine::Object& killerHead) override;

    void OnCreate() override;
    void OnUpdate() override;

    AISnakeBehavior Behavior = AISnakeBehavior::Idle;
    engine::Handle<engine::Object> Target;
    // Idle frames until the next search.
    int CurTime = FramesBetweenSearches;

protected:
    // The nearest to a point of the objects that it is shown, the first of equals.
    class Nearest {
    public:
        explicit Nearest(engine::Vec3 point) : point(point) {}
        void Consider(engine::Object* candidate);
        engine::Object* Found() const { return found; }

    private:
        engine::Vec3 point;
        engine::Object* found = nullptr;
        float squaredDistance = 999'999;
    };

    // Heads for `item`, or idles if it is null or hidden.
    void Hunt(engine::Object* item);

    void EatFoodEvent(engine::Object& item) override;
    void BackMoveEvent() override;

private:
    static constexpr int FramesBetweenSearches = 60;

    void FollowTarget();
    void FollowPlayer();
    bool WantsToReach(const SnakeRoleCtr& player) const;
    void SteerTowards(const engine::Object& goal) { MoveRotaDown(goal.Position() - Self().Position()); }

    engine::Handle<SnakeRoleCtr> Playr;
};

}  // namespace ravlo
