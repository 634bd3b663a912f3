/*
 * Builds a tree of objects from a JSON node, depth first. Build makes the root and Fill sets its
 * own values, attaches its components and recurses into its children. BuildDormant stops there;
 * the other two entry points pass the root to Finish, which places it and brings it to life.
 */
#include "engine/assets/templates.h"

#include <cctype>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/core/settings.h"
#include "engine/scene/registry.h"

namespace engine::Templates {
namespace {

void AddComponent(Object& object, std::string_view name, const Json& members) {
    Component& component = AttachComponent(object, name);
    Settings settings(members);
    component.SetEnabled(settings.Get("enabled", true));
    component.Configure(settings);
    // Comes after Configure, which must have had its chance to read the members it knows.
    settings.RejectUnknown();
}

void Fill(Object& object, const Json& node) {
    Settings settings(node);
    object.SetName(settings.Get("name", object.Name()));
    object.SetTag(settings.Get<std::string>("tag", ""));
    if (std::string layer; settings.Read("layer", layer)) object.SetLayer(LayerNamed(layer));
    object.SetActive(settings.Get("active", true));
    object.SetLocalPosition(settings.Get("position", Vec3(0)));
    if (Vec3 angles; settings.Read("rotation", angles)) object.SetLocalAngles(angles);
    object.SetLocalScale(settings.Get("scale", Vec3(1)));

    for (const auto& member : node.Fields()) {
        // A key with a leading capital names a component. An empty key reads as a null character
        // and is passed over.
        if (!std::isupper(static_cast<uint8_t>(member.key[0]))) continue;
        Within(member.key, [&] { AddComponent(object, member.key, settings.Take(member.key)); });
    }
    const Json& children = settings.Take("children");
    settings.RejectUnknown();
    if (children.IsNull()) return;
    for (const Json& childNode : children.Items()) {
        Object& child = Object::Create(childNode.Get<std::string>("name", ""), &object);
        // Set before Fill, so a child takes its parent's layer unless its own node has "layer".
        child.SetLayer(object.Layer());
        Within(child.Name().empty() ? "a nameless child" : child.Name(), [&] { Fill(child, childNode); });
    }
}

Object& Build(const Json& node, std::string_view name) {
    Object& root = Object::Create(std::string(name));
    try {
        Fill(root, node);
    } catch (...) {
        // Children hang from the root, so destroying it clears a half-built tree before the fault
        // travels on.
        root.DestroyNow();
        throw;
    }
    return root;
}

Object& Finish(Object& root, const Placement& placement) {
    // Placed first, so whatever comes to life finds the root already in position.
    root.Place(placement);
    root.BringToLife();
    return root;
}

}  // namespace

Object& Instantiate(std::string_view address, const Placement& placement) {
    return Finish(BuildDormant(address), placement);
}

Object& InstantiateDocument(const Json& document, const Placement& placement) {
    return Finish(Build(Expand(document), ""), placement);
}

Object& BuildDormant(std::string_view address) {
    const Json& document = Assets::Document(address);
    // The default name of the root: "props/crate.json" gives "crate". With no slash, rfind's npos
    // plus 1 wraps to 0 and keeps the whole address.
    const std::string_view fileName = address.substr(address.rfind('/') + 1);
    return Within(address, [&]() -> Object& { return Build(document, fileName.substr(0, fileName.find('.'))); });
}

}  // namespace engine::Templates
