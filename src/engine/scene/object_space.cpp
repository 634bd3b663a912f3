// An object's place in space. Nothing is cached: trees are shallow, and moving then costs no more than a store.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The objects to report, in the order in which they moved. The moved flag keeps a waiting object
// from entering twice.
struct MovedObjects : std::vector<Object*> {};

// Thousands move in a frame, and waiting for memory is most of what reporting them costs.
constexpr size_t Lookahead = 8;

void Prefetch(const std::vector<std::unique_ptr<Component>>& components) {
    constexpr size_t CacheLine = 64;
    if (components.empty()) return;
    const auto* first = reinterpret_cast<const char*>(components.front().get());
    __builtin_prefetch(first);
    __builtin_prefetch(first + CacheLine);
}

}  // namespace

// Scales first, then rotates, then moves, as ToWorld does for a point.
Mat4 Object::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// A world rotation is the parent's times the local one, so the parent's is undone from the left.
// The conjugate is the inverse only while rotations have unit length.
void Object::SetRotation(Quat value) { SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value); }

void Object::FaceTilted(Vec3 direction) {
    const Vec3 angles = Angles();
    SetAngles({angles.x, YawOf(Normalized(direction)), angles.z});
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Vec3 point = position + rotation * (scale * localPoint);
    return parent ? parent->ToWorld(point) : point;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 point = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes ToWorld in reverse order. With position 10, scale 2 and no rotation, local 3 becomes
    // 16 in the world, and (16 - 10) / 2 gives 3 again.
    return Unscale(glm::conjugate(rotation) * (point - position), scale);
}

void Object::CountWatchers(int change) {
    for (Object* each = this; each; each = each->parent) each->watchers += change;
}

void Object::NoteMove() {
    moved = true;
    Lasting<MovedObjects>().push_back(this);
}

void Object::ReportMoves() {
    auto& movedObjects = Lasting<MovedObjects>();
    // Goes by index because OnMoved may move more objects, which join the end of the list and are
    // reported in this same pass.
    for (size_t i = 0; i < movedObjects.size(); ++i) {
        if (i + Lookahead < movedObjects.size()) Prefetch(movedObjects[i + Lookahead]->components);
        Object& object = *movedObjects[i];
        // Cleared before the hooks, so that a move made by one of them is noted again.
        object.moved = false;
        if (object.active) object.ReportMove();
    }
    movedObjects.clear();
}

void Object::ReportMove() {
    // Counts down the watchers in this tree to end the walk early. With 3 in all and 2 on this
    // object, 1 is left and the children are searched; with all 3 here, they are not.
    int left = watchers;
    for (const auto& component : components) {
        if (!component->Takes(Step::Moved)) continue;
        if (component->running) component->OnMoved();
        if (--left == 0) return;
    }
    for (Object* child : children) {
        if (child->watchers > 0) child->ReportMove();
    }
}

}  // namespace engine
