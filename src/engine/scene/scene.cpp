/*
 * Replaces or adds to the scene's objects, and searches the active ones. Load builds the new
 * objects under a holder, clears away the old scene in Single mode, then makes the holder's
 * children roots and brings them to life. One Loaded carries the scene's name and is handed out by
 * Lifetime; a Single load replaces it.
 */
#include "engine/scene/scene.h"

#include "engine/assets/templates.h"
#include "engine/core/lasting.h"

namespace engine::Scene {
namespace {

struct Loaded : Tracked {
    std::string Describe() const override { return name; }
    std::string name;
};

struct Stage {
    std::unique_ptr<Loaded> scene = std::make_unique<Loaded>();
};

Object* FindIn(Object& object, const std::function<bool(Object&)>& test) {
    // An object is active only if all above it are, so nothing below an inactive one could match.
    if (!object.IsActive()) return nullptr;
    if (test(object)) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindIn(*child, test)) return found;
    }
    return nullptr;
}

void UnloadAllBut(const Object& newcomer) {
    Object::Roots().ForEach([&](Object& root) {
        if (!root.IsKept() && &root != &newcomer) root.DestroyNow();
    });
    // Replaced after the old roots are destroyed, so their OnDestroy still gets the old name and
    // Lifetime.
    Lasting<Stage>().scene = std::make_unique<Loaded>();
}

}  // namespace

Task<> Load(std::string name, LoadMode mode) {
    co_await NextFrame();
    Object& holder = Templates::BuildDormant(name);
    // Hidden, so that the old scene's last steps cannot find the new scene's objects.
    holder.SetActive(false);
    if (mode == LoadMode::Single) UnloadAllBut(holder);
    Lasting<Stage>().scene->name = name;

    // A copy, since each SetParent below takes a root out of the holder's own list.
    const std::vector<Object*> roots = holder.Children();
    for (Object* root : roots) root->SetParent(nullptr, Keep::Local);
    // Comes after the roots have left, or they would be destroyed with the holder.
    holder.DestroyNow();
    // Waits until every root is detached, so that an OnCreate can already find active objects
    // under the other roots.
    for (Object* root : roots) root->BringToLife();
}

const std::string& Name() { return Lasting<Stage>().scene->name; }

Owner Lifetime() { return *Lasting<Stage>().scene; }

Object* FindWhere(const std::function<bool(Object&)>& test) {
    Object* found = nullptr;
    Object::Roots().Find([&](Object& root) { return (found = FindIn(root, test)) != nullptr; });
    return found;
}

Object* Find(std::string_view name) {
    return FindWhere([name](Object& each) { return each.Name() == name; });
}

Object& Require(std::string_view name) {
    Object* object = Find(name);
    return object ? *object : throw Error("the scene has no object \"{}\"", name);
}

}  // namespace engine::Scene
