// The scene as a whole: finding objects in it, and changing it for another.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/object.h"

namespace engine {

enum class LoadMode {
    // The new scene replaces all objects but the kept ones.
    Single,
    Additive,
};

namespace Scene {

// Loads the document at that address ("Scenes/MainScene") in a later frame; its children become root objects, and are
// created in the order in which they are written. If the document is faulty the task fails and the old scene stays.
Task<> Load(std::string name, LoadMode mode = LoadMode::Single);

// The name of the scene last loaded; empty before the first.
const std::string& Name();

// An owner that ends with the present scene.
Owner Lifetime();

// The first active object for which `test` holds, depth first, or null. This is a search: keep what it finds.
Object* FindWhere(const std::function<bool(Object&)>& test);
Object* Find(std::string_view name);
// Throws when there is none.
Object& Require(std::string_view name);

template <class T>
T* FindComponent() {
    Object* carrier = FindWhere([](Object& each) { return each.Get<T>() != nullptr; });
    return carrier ? carrier->Get<T>() : nullptr;
}

}  // namespace Scene
}  // namespace engine
