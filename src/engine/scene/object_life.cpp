// How objects and their components are made, copied, switched and destroyed.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct Population {
    size_t count = 0;
    Roster<Object> roots;
    std::vector<Handle<Tracked>> doomed;
    // What has been destroyed in this frame. Its memory lasts until the frame ends.
    std::vector<std::unique_ptr<Tracked>> buried;
};

// A step of a component may add to the list, take from it or reorder it. The walk then starts again, so a second visit
// must do no harm.
template <class List, class Visit>
void ForEachLive(const List& list, Visit visit) {
    for (size_t i = 0; i < list.size();) {
        auto* item = &*list[i];
        visit(*item);
        i = i < list.size() && &*list[i] == item ? i + 1 : 0;
    }
}

}  // namespace

Roster<Object>& Object::Roots() { return Lasting<Population>().roots; }

size_t Object::Count() { return Lasting<Population>().count; }

Object& Object::Create(std::string name, Object* parent) {
    if (parent && parent->ending) throw Error("{} is destroyed and takes no children", parent->Describe());
    auto* object = new Object(std::move(name));
    ++Lasting<Population>().count;
    object->Link(parent);
    object->SpreadActive();
    return *object;
}

Object& Object::Copy(const Placement& placement) const {
    Object& copy = CopyDormant(nullptr);
    copy.Place(placement);
    copy.BringToLife();
    return copy;
}

Object& Object::CopyDormant(Object* newParent) const {
    Object& copy = Create(name, newParent);
    copy.tag = tag;
    copy.layer = layer;
    copy.position = position;
    copy.rotation = rotation;
    copy.scale = scale;
    copy.activeSelf = activeSelf;
    copy.SpreadActive();
    copy.components.reserve(components.size());
    for (const auto& component : components) {
        if (auto twin = component->kind->copy(*component)) copy.Adopt(std::move(twin), *component->kind);
    }
    for (const Object* child : children) child->CopyDormant(&copy);
    return copy;
}

void Object::Place(const Placement& placement) {
    if (placement.parent) SetParent(placement.parent.Get(), Keep::Local);
    if (placement.position) SetPosition(*placement.position);
    if (placement.rotation) SetRotation(*placement.rotation);
}

void Object::BringToLife() {
    CreateComponents();
    RefreshComponents();
}

void Object::CreateComponents() {
    ForEachLive(children, [](Object& child) { child.CreateComponents(); });
    ForEachLive(components, [](Component& component) { component.Create(); });
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    SpreadActive();
    RefreshComponents();
}

void Object::SpreadActive() {
    active = activeSelf && (!parent || parent->active);
    for (Object* child : children) child->SpreadActive();
}

void Object::RefreshComponents() {
    ForEachLive(components, [](Component& component) { component.Refresh(); });
    ForEachLive(children, [](Object& child) { child.RefreshComponents(); });
}

Component& Object::Adopt(std::unique_ptr<Component> component, const Component::Kind& kind) {
    if (ending) throw Error("{} is destroyed and takes no more components", Describe());
    component->self = this;
    component->kind = &kind;
    if (component->Takes(Step::Moved)) CountWatchers(1);
    return *components.emplace_back(std::move(component));
}

Error Object::MissingComponent(const std::type_info& type) const {
    const std::unique_ptr<char, decltype(&std::free)> typeName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Error("{} has no {}", Describe(), typeName ? typeName.get() : type.name());
}

void Object::Doom(Tracked& objectOrComponent) { Lasting<Population>().doomed.emplace_back(objectOrComponent); }

void Object::Destroy() {
    if (!doomed) Doom(*this);
    doomed = true;
}

void Object::DestroyNow() {
    if (ending) return;
    doomed = true;
    EndComponents();
    // A destruction step may have destroyed something above it, and this object with it.
    if (!Handle(this)) return;
    Unlink();
    Bury();
}

void Object::EndComponents() {
    ending = true;
    ForEachLive(components, [](Component& component) { component.End(); });
    ForEachLive(children, [](Object& child) { child.EndComponents(); });
}

void Object::Bury() {
    for (Object* child : children) child->Bury();
    for (const auto& component : components) component->Retire();
    Retire();
    active = false;
    --Lasting<Population>().count;
    Lasting<Population>().buried.emplace_back(this);
}

void Object::Remove(Component& component) {
    component.End();
    if (ending) return;
    component.Retire();
    if (component.Takes(Step::Moved)) CountWatchers(-1);
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Lasting<Population>().buried.push_back(std::move(*place));
    components.erase(place);
}

void Object::DestroyDoomed() {
    auto& population = Lasting<Population>();
    // A destruction step may doom more.
    for (size_t i = 0; i < population.doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Tracked* victim = population.doomed[i].Get();
        if (auto* object = dynamic_cast<Object*>(victim)) object->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(victim)) component->Self().Remove(*component);
    }
    population.doomed.clear();
    if (population.buried.empty()) return;
    // The list of moves holds plain pointers, so it is emptied before any memory goes.
    ReportMoves();
    // A destructor may bury more, which then waits for the next frame.
    std::exchange(population.buried, {});
}

}  // namespace engine
