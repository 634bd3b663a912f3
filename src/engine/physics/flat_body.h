// A rigid body in the upright plane of x and y, made of boxes. It collides, and may hang on a sibling by a hinge.
// A kinematic body goes wherever its object is put and pushes the others aside; a dynamic one moves its object.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/enrolled.h"
#include "engine/scene/object.h"

class b2Body;

namespace engine {

class Json;

class FlatBody final : public Enrolled<FlatBody> {
public:
    struct Box {
        Vec2 center{0};
        Vec2 size{1};
        float angle = 0;
    };

    struct Hinge {
        std::string sibling;
        // In this body's own space.
        Vec2 at{0};
        // How far it bends either way, in degrees, and the torque that it takes to bend it.
        float limit = 180;
        float stiffness = 0;
    };

    void SetKinematic(bool value);
    // Has no effect before its first fixed step.
    void SetVelocity(Vec2 velocity);

    // Raised after every fixed step, for each body that it then touches.
    Signal<FlatBody&> touching;

    // The fixed step's part. With no body running it costs nothing.
    static void StepAll();

    void Configure(Settings& settings) override;
    void OnDisable() override;

private:
    // The body inside the solver. A copy of a FlatBody has none until it has run.
    struct Solid {
        Solid() = default;
        Solid(const Solid&) {}
        b2Body* body = nullptr;
        bool isHinged = false;
    };

    void Enter();
    void Hang();
    void FollowObject() const;
    void MoveObject() const;
    static void ReportTouches();

    std::vector<Box> boxes;
    std::optional<Hinge> hinge;
    bool kinematic = false;
    float density = 1;
    float friction = 0.5f;
    // Downward acceleration, in units a second squared.
    float gravity = 9.81f;
    // Bodies of one group other than 0 pass through each other.
    int group = 0;
    Solid solid;
};

void FromJson(const Json& json, FlatBody::Box& out);
void FromJson(const Json& json, FlatBody::Hinge& out);

}  // namespace engine
