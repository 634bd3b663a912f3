/*
 * Runs flat rigid bodies in one shared Box2D world and keeps them and their scene objects in step.
 * StepAll drives it all: running bodies without a solver body get one, hinges are hung and
 * kinematic bodies get a velocity towards their object, the world advances, dynamic bodies write
 * their place back, and touches are raised. Entering is a pass of its own before hanging, because
 * a hinge needs the solver body of its sibling to exist. OnDisable destroys the solver body, so
 * the next step in which the body runs builds it afresh from its object's place.
 */
#include "engine/physics/flat_body.h"

#include <box2d/box2d.h>

#include <bit>

#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 16;
constexpr int PositionIterations = 8;
// The solver cannot hold a box that is thinner.
constexpr float ThinnestBox = 0.01f;
// It stops the program when its sums lose their precision, so what it is given stays within these.
constexpr float LongestSide = 50;
constexpr float Farthest = 1000;
constexpr float LargestFactor = 1000;

// Its gravity is one unit, which each body scales to its own.
struct World : b2World {
    World() : b2World({0, -1}) { SetAllowSleeping(false); }
};

// A single number fills both parts of the Vec2, so one check serves scalars and vectors. The
// limits themselves pass; NaN is refused, because it never equals itself.
template <class Value>
void ReadBetween(Settings& settings, std::string_view key, Value& field, float least, float most) {
    settings.Read(key, field);
    const Vec2 parts(field);
    if (glm::clamp(parts, least, most) != parts) throw Error("{}: must be from {} to {}", key, least, most);
}

// Within its reach; what is not a number comes out as the limit.
b2Vec2 PlaceOf(const Object& object) {
    // std::fmin returns the numeric operand when the other is NaN, so NaN becomes 1000 here;
    // std::clamp would let it through.
    const auto limited = [](float value) { return std::fmax(std::fmin(value, Farthest), -Farthest); };
    return {limited(object.Position().x), limited(object.Position().y)};
}

b2Vec2 ToSolver(Vec2 vector) { return {vector.x, vector.y}; }

// The pointer is the one that Enter stored, so a FlatBody must stay at its address for as long as
// it has a solver body.
FlatBody& OwnerOf(b2Fixture& fixture) { return *std::bit_cast<FlatBody*>(fixture.GetBody()->GetUserData().pointer); }

}  // namespace

void FromJson(const Json& json, FlatBody::Box& out) {
    Settings settings(json);
    ReadBetween(settings, "center", out.center, -LongestSide, LongestSide);
    ReadBetween(settings, "size", out.size, ThinnestBox, LongestSide);
    settings.Read("angle", out.angle);
    settings.RejectUnknown();
}

void FromJson(const Json& json, FlatBody::Hinge& out) {
    Settings settings(json);
    out.sibling = settings.Require<std::string>("to");
    ReadBetween(settings, "at", out.at, -LongestSide, LongestSide);
    // The sign is dropped, so -45 means the same as 45 and the lower angle that Hang derives never
    // exceeds the upper one.
    out.limit = std::abs(settings.Get("limit", out.limit));
    out.stiffness = std::abs(settings.Get("stiffness", out.stiffness));
    settings.RejectUnknown();
}

void FlatBody::Configure(Settings& settings) {
    settings.Read("boxes", boxes);
    settings.Read("hinge", hinge);
    settings.Read("kinematic", kinematic);
    ReadBetween(settings, "density", density, 1 / LargestFactor, LargestFactor);
    ReadBetween(settings, "friction", friction, 0, LargestFactor);
    ReadBetween(settings, "gravity", gravity, -LargestFactor, LargestFactor);
    // Box2D keeps the group index in 16 bits, and Enter negates and narrows this value.
    ReadBetween(settings, "group", group, 0, INT16_MAX);
}

void FlatBody::SetKinematic(bool value) {
    kinematic = value;
    // Without a solver body only the flag changes; Enter calls this again to apply it.
    if (solid.body) solid.body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
}

void FlatBody::SetVelocity(Vec2 velocity) {
    if (solid.body) solid.body->SetLinearVelocity(ToSolver(velocity));
}

void FlatBody::OnDisable() {
    Enrolled::OnDisable();
    // Box2D destroys the fixtures and joints of a body along with it, so clearing isHinged lets
    // Hang make a new joint later.
    if (solid.body) Lasting<World>().DestroyBody(solid.body);
    solid.body = nullptr;
    solid.isHinged = false;
}

void FlatBody::StepAll() {
    if (Running().Size() == 0) return;
    Running().ForEach([](FlatBody& each) { each.Enter(); });
    Running().ForEach([](FlatBody& each) {
        Guarded(each, [&] { each.Hang(); });
        if (each.kinematic) each.FollowObject();
    });
    Lasting<World>().Step(Time::FixedDelta, VelocityIterations, PositionIterations);
    Running().ForEach([](const FlatBody& each) {
        if (!each.kinematic) each.MoveObject();
    });
    ReportTouches();
}

// Not before its first step, so that whoever made the object has had time to place it.
void FlatBody::Enter() {
    if (solid.body) return;
    b2BodyDef definition;
    definition.position = PlaceOf(Self());
    definition.angle = glm::radians(Self().Angles().z);
    definition.gravityScale = gravity;
    // Otherwise a fast body could pass through a thin one that moves.
    definition.bullet = true;
    definition.userData.pointer = std::bit_cast<uintptr_t>(this);
    solid.body = Lasting<World>().CreateBody(&definition);
    // A b2BodyDef describes a static body by default, so the type is set here.
    SetKinematic(kinematic);

    for (const Box& box : boxes) {
        b2PolygonShape shape;
        // SetAsBox takes half extents: a size of 2 by 1 is passed as 1 and 0.5.
        shape.SetAsBox(box.size.x / 2, box.size.y / 2, ToSolver(box.center), glm::radians(box.angle));
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = density;
        fixture.friction = friction;
        // Box2D never lets fixtures with the same negative index collide, so group 3 becomes -3.
        // Index 0 leaves the decision to the default filter, under which bodies collide.
        fixture.filter.groupIndex = static_cast<int16>(-group);
        solid.body->CreateFixture(&fixture);
    }
}

void FlatBody::Hang() {
    // Marked as hung before the attempt, so a hinge that fails throws once and not again at every
    // step until the body is disabled.
    if (!hinge || std::exchange(solid.isHinged, true)) return;
    const Object* sibling = Self().Parent() ? Self().Parent()->FindChild(hinge->sibling) : nullptr;
    b2Body* other = sibling ? sibling->Require<FlatBody>().solid.body : nullptr;
    if (!other || other == solid.body) throw Error("there is no body \"{}\" to hang on", hinge->sibling);

    b2RevoluteJointDef joint;
    // The anchor is given in world space. Initialize also takes the present angle between the two
    // bodies as zero, so a limit of 45 allows 45 degrees either way from the pose at this moment.
    joint.Initialize(other, solid.body, solid.body->GetWorldPoint(ToSolver(hinge->at)));
    joint.enableLimit = true;
    joint.upperAngle = glm::radians(hinge->limit);
    joint.lowerAngle = -joint.upperAngle;
    joint.enableMotor = true;
    // The motor's speed stays at its default of 0, so it resists bending with up to this torque
    // instead of driving the joint.
    joint.maxMotorTorque = hinge->stiffness;
    Lasting<World>().CreateJoint(&joint);
}

// By velocity and not by a jump, so that what lies on it or hangs on it is carried along.
void FlatBody::FollowObject() const {
    const b2Vec2 way = PlaceOf(Self()) - solid.body->GetPosition();
    // The remainder picks the shorter way round: from 10 degrees to 350 the difference is 340,
    // which becomes -20.
    const float turn = std::remainder(glm::radians(Self().Angles().z) - solid.body->GetAngle(), 2 * b2_pi);
    solid.body->SetLinearVelocity(1 / Time::FixedDelta * way);
    solid.body->SetAngularVelocity(turn / Time::FixedDelta);
}

void FlatBody::MoveObject() const {
    const b2Vec2 position = solid.body->GetPosition();
    // The solver knows only x and y, so the object keeps its own z, while its turns about x and y
    // are set to 0.
    Self().SetPosition({position.x, position.y, Self().Position().z});
    Self().SetAngles({0, 0, glm::degrees(solid.body->GetAngle())});
}

void FlatBody::ReportTouches() {
    // Gathered first, because a handler may change the solver's list.
    std::vector<std::pair<Handle<FlatBody>, Handle<FlatBody>>> pairs;
    for (b2Contact* contact = Lasting<World>().GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching())
            pairs.emplace_back(OwnerOf(*contact->GetFixtureA()), OwnerOf(*contact->GetFixtureB()));
    }
    for (const auto& [one, other] : pairs) {
        if (one && other) one->touching(*other);
        // Both are tested again, because the first handler may have destroyed either body.
        if (one && other) other->touching(*one);
    }
}

}  // namespace engine
