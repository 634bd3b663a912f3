/*
 * Keeps a table from names to functions that attach a component, so that an object can be given
 * one by name.
 */
#include "engine/scene/registry.h"

#include <map>

#include "engine/core/lasting.h"

namespace engine {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
struct Makers : std::map<std::string, ComponentMaker, std::less<>> {};

}  // namespace

// A name registered again takes the newer maker.
void RegisterComponent(std::string name, ComponentMaker make) { Lasting<Makers>()[std::move(name)] = make; }

bool IsComponent(std::string_view name) { return Lasting<Makers>().contains(name); }

Component& AttachComponent(Object& object, std::string_view name) {
    const auto maker = Lasting<Makers>().find(name);
    if (maker == Lasting<Makers>().end()) throw Error("there is no such component");
    return maker->second(object);
}

}  // namespace engine
