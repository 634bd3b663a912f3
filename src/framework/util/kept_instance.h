// A service that needs the engine's steps lives on a root object of its own, which outlasts every scene.
#pragma once

#include "engine/scene/object.h"

namespace ravlo {

// The one T, made with its object on first use.
template <class T>
T& KeptInstance(std::string_view objectName) {
    static engine::Handle<T> instance;
    if (!instance) {
        engine::Object& carrier = engine::Object::Create(std::string(objectName));
        carrier.KeepAcrossScenes();
        instance = carrier.Add<T>();
    }
    return *instance;
}

}  // namespace ravlo
