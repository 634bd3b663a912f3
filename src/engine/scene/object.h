// A thing in the scene: a name, a place in the hierarchy and in space, and the components that give it behaviour.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

// Where a new object goes. What is left out stays as in the template or the original, relative to the parent.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Handle<Object> parent;
};

// What stays the same when an object changes its parent.
enum class Keep { World, Local };

class Object final : public Tracked {
public:
    // --- Life ---

    static Object& Create(std::string name, Object* parent = nullptr);
    // A copy of it and all below it.
    Object& Copy(const Placement& placement = {}) const;

    // At the end of the frame; until then it is all there, and IsDoomed.
    void Destroy();
    // Its handles go stale at once; plain pointers still last until the end of the frame.
    void DestroyNow();
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    // A root object so marked outlives a change of scene.
    void KeepAcrossScenes() { kept = true; }
    bool IsKept() const { return kept; }

    // --- Identity ---

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layers Layer() const { return layer; }
    void SetLayer(Layers value) { layer = value; }
    // Its path from the root.
    std::string Describe() const override;

    // Switched on, as are all above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    // --- Hierarchy ---

    Object* Parent() const { return parent; }
    void SetParent(Object* newParent, Keep keep = Keep::World);
    bool IsWithin(const Object& ancestor) const;

    // Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    int SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);

    // A child by name, or one further down by a path such as "box/lv". Null when there is none.
    Object* FindChild(std::string_view path) const;
    // The first of that name anywhere below, depth first.
    Object* FindDescendant(std::string_view wanted) const;
    // These two throw when there is none.
    Object& Child(int index) const;
    Object& Child(std::string_view path) const;

    // Calls `visit` for it and all below it, depth first.
    template <class Visit>
    void ForTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForTree(visit);  // NOLINT(modernize-loop-convert)
    }

    // --- Space, relative to the parent ---

    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalAngles() const { return ToEuler(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value) { Change(position, value); }
    void SetLocalRotation(Quat value) { Change(rotation, value); }
    void SetLocalAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 value) { Change(scale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    // --- Space, in the world ---

    Vec3 Position() const { return parent ? parent->ToWorld(position) : position; }
    Quat Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
    Vec3 Angles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

    void SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
    void SetRotation(Quat value);
    void SetAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    // These two turn it about the vertical and leave pitch and roll as they are. No direction means yaw 0.
    void SetYaw(float yaw) { Face(DirectionOfYaw(yaw)); }
    void Face(Vec3 direction) {
        const bool isUprightRoot = !parent && rotation.x == 0 && rotation.z == 0;
        isUprightRoot ? SetLocalRotation(YawRotation(direction)) : FaceTilted(direction);
    }

    Vec3 ToWorld(Vec3 localPoint) const;
    // Along an axis whose scale is 0, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // --- Components ---

    // Adds a component, which is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        T& component = Attach<T>(std::forward<Args>(args)...);
        component.Create();
        component.Refresh();
        return component;
    }

    // The first component that is a T, or null. T may be any base class or interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        T* component = Get<T>();
        return component ? *component : throw MissingComponent(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    // The nearest T on it or above it, or null.
    template <class T>
    T* GetAbove() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetAbove<T>();
    }

    // Every T on it and below it, active or not, depth first.
    template <class T>
    std::vector<T*> GetAllInTree() {
        std::vector<T*> found;
        ForTree([&](Object& each) {
            for (const auto& component : each.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // --- For the engine ---

    // A tree is built by attaching components, which lie dormant, and is then brought to life as a whole.
    template <std::derived_from<Component> T, class... Args>
    T& Attach(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), Component::KindOf<T>()));
    }
    void Place(const Placement& placement);
    void BringToLife();

    static Roster<Object>& Roots();
    static size_t Count();
    // Runs OnMoved wherever it is due.
    static void ReportMoves();
    // The frame's destruction step.
    static void DestroyDoomed();

private:
    friend class Component;

    explicit Object(std::string name) : name(std::move(name)) {}

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        if (watchers > 0 && !moved) NoteMove();
    }
    void NoteMove();
    void ReportMove();
    void CountWatchers(int change);
    void FaceTilted(Vec3 direction);

    void Link(Object* newParent);
    void Unlink();
    void SpreadActive();
    void RefreshComponents();
    void CreateComponents();
    void EndComponents();
    void Bury();
    Object& CopyDormant(Object* newParent) const;

    Component& Adopt(std::unique_ptr<Component> component, const Component::Kind& kind);
    void Remove(Component& component);
    static void Doom(Tracked& objectOrComponent);
    Error MissingComponent(const std::type_info& type) const;

    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    Object* parent = nullptr;
    // The components on it and below it that take the OnMoved step.
    int watchers = 0;
    bool moved = false;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
    bool ending = false;
    bool kept = false;
    Layers layer = DefaultLayer;
    Seat rootSeat;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Object*> children;
    std::string name;
    std::string tag;
};

}  // namespace engine
