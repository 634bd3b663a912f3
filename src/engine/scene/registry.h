// The names by which templates ask for components.
#pragma once

#include "engine/scene/object.h"

namespace engine {

using ComponentMaker = Component& (*)(Object&);

void RegisterComponent(std::string name, ComponentMaker make);

template <class T>
void RegisterComponent(std::string name) {
    RegisterComponent(std::move(name), [](Object& object) -> Component& { return object.Attach<T>(); });
}

bool IsComponent(std::string_view name);

// Attaches a dormant component of that name; throws if there is no such name.
Component& AttachComponent(Object& object, std::string_view name);

}  // namespace engine
