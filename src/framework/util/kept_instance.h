// A service that needs the engine's steps lives on a root object of its own, which outlasts every scene.
#pragma once

#include "engine/scene/object.h"

namespace ravlo {

// A new T on a new object of that kind.
template <class T>
T& CreateKept(std::string_view objectName) {
    engine::Object& carrier = engine::Object::Create(std::string(objectName));
    carrier.KeepAcrossScenes();
    return carrier.Add<T>();
}

// The one T, made with its object on first use.
template <class T>
T& KeptInstance(std::string_view objectName) {
    static engine::Handle<T> instance;
    if (!instance) instance = CreateKept<T>(objectName);
    return *instance;
}

}  // namespace ravlo
