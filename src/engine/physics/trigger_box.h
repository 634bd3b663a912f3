// A box that can be touched and found but stops nothing. It follows its object's position, yaw and scale. A component
// beside it that overrides OnContact hears of every other box that it begins to touch.
#pragma once

#include <vector>

#include "engine/physics/box_grid.h"
#include "engine/physics/upright_box.h"
#include "engine/scene/object.h"

namespace engine {

class TriggerBox final : public Component {
public:
    explicit TriggerBox(Vec3 center = Vec3(0), Vec3 size = Vec3(1)) { SetExtent(center, size); }

    // In its object's own space.
    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }

    // In the world.
    UprightBox Shape() const { return ShapeAt(Self().Position(), Self().Rotation()); }
    // As it would be if its object stood there.
    UprightBox ShapeAt(Vec3 position, Quat rotation) const;
    Bounds WorldBounds() const { return Shape().Enclosure(); }
    Vec3 ClosestPoint(Vec3 point) const { return Shape().ClosestPoint(point); }

    // Fills `found` with the running boxes on those layers that overlap the sphere, oldest first.
    static void FindInSphere(Vec3 middle, float radius, Layers layers, std::vector<TriggerBox*>& found);
    static std::vector<TriggerBox*> InSphere(Vec3 middle, float radius, Layers layers = AllLayers);

    // The fixed step's part: finds all new contacts, then delivers them, by listener and then oldest box first. One
    // whose other box has meanwhile been switched off or doomed is dropped.
    static void ReportContacts();

    void Configure(Settings& settings) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    // A box from when it is switched on until it is switched off.
    struct Spell {
        explicit Spell(TriggerBox& box) : box(box), serial(box.serial) {}
        bool IsOver() const { return !box || !box->IsRunning() || box->serial != serial; }

        Handle<TriggerBox> box;
        uint64_t serial;
    };

    struct Contact {
        Spell listener;
        Spell other;
    };

    void SetExtent(Vec3 newCenter, Vec3 newSize);
    BoxGrid::Circle Circle() const;
    void FindNewContacts(std::vector<Contact>& contacts);
    static void Deliver(const Contact& contact);
    static void SortOldestFirst(std::vector<TriggerBox*>& boxes);

    // How far it reaches from its object's position along the ground, at scale 1.
    float reach = 0;
    BoxGrid::Ticket ticket;
    Vec3 center{0};
    Vec3 size{1};
    // Rises with every box that is switched on; one that comes back is thus a new box to its listeners.
    uint64_t serial = 0;
    // The serials of the boxes that it touched in the last step, rising.
    std::vector<uint64_t> touching;
};

}  // namespace engine
