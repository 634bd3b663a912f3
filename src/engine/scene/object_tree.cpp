// An object's place in the hierarchy.
#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

std::string Object::Describe() const { return parent ? parent->Describe() + '/' + name : name; }

// The object must be unlinked when this is called. Its watchers already count its whole tree, so
// adding them once to each ancestor keeps their counts right.
void Object::Link(Object* newParent) {
    parent = newParent;
    if (!parent) return Roots().Join(*this, rootSeat);
    parent->children.push_back(this);
    parent->CountWatchers(watchers);
}

void Object::Unlink() {
    if (!parent) return Roots().Leave(rootSeat);
    std::erase(parent->children, this);
    // Needs the parent still set, as the count is taken from the parent and all above it.
    parent->CountWatchers(-watchers);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent || ending) return;
    // IsWithin is also true of the object itself. A cycle would leave the walks up the parents,
    // such as Position, without an end.
    if (newParent && (newParent->IsWithin(*this) || newParent->ending)) {
        throw Error("{} cannot go under {}", Describe(), newParent->Describe());
    }
    // Read before Unlink, because all three are worked out through the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    Unlink();
    Link(newParent);
    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of scale 2 becomes 3. The field is set directly, and the
        // Change below notes the move.
        scale = parent ? Unscale(worldScale, parent->WorldScale()) : worldScale;
    }
    // Stores the same value just to note a move: even with Keep::Local, the place in the world may
    // differ under the new parent.
    Change(position, position);
    // Settled before the hooks, so OnReparented sees the new active state, while OnEnable or
    // OnDisable follows from RefreshComponents.
    SpreadActive();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): a step may add components
        if (components[i]->created) components[i]->OnReparented();
    }
    RefreshComponents();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so the count is one lower. Of four siblings three
    // remain, and index 9 is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "box/lv" this finds "box", which is then asked for "lv". Only the first child named
    // "box" is tried, even if a second one has the "lv".
    const auto child = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        if (Object* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

Object& Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? *children[index] : throw Error("{} has no child {}", Describe(), index);
}

Object& Object::Child(std::string_view path) const {
    Object* child = FindChild(path);
    return child ? *child : throw Error("{} has no child \"{}\"", Describe(), path);
}

}  // namespace engine
