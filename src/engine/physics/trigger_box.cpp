/*
 * Finds overlapping trigger boxes, first roughly by circles in a shared grid and then exactly by
 * their upright shapes. Enabling, moving and disabling a box keep its circle in the grid, and both
 * searches call Object::ReportMoves before they read it. The contact step compares what each
 * listening box overlaps with the serials that it touched at the step before. It gathers all new
 * pairs before it delivers the first, so no handler runs during the search.
 */
#include "engine/physics/trigger_box.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

struct Space {
    BoxGrid grid;
    uint64_t lastSerial = 0;
    // Kept between steps, so that a step allocates nothing.
    std::vector<TriggerBox*> overlapping;
};

}  // namespace

void TriggerBox::Configure(Settings& settings) {
    SetExtent(settings.Get("center", center), settings.Get("size", size));
}

void TriggerBox::SetExtent(Vec3 newCenter, Vec3 newSize) {
    center = newCenter;
    size = glm::abs(newSize);
    const Vec3 farCorner = glm::abs(center) + size * 0.5f;
    // The distance to the farthest corner on the ground holds at every yaw, so turning cannot take
    // the box out of its circle. A center of (1, 0, 0) and a size of (2, 1, 2) give hypot(2, 1),
    // about 2.24.
    reach = std::hypot(farCorner.x, farCorner.z);
}

void TriggerBox::OnEnable() {
    serial = ++Lasting<Space>().lastSerial;
    // With nothing remembered, the box hears again of those that it already overlaps.
    touching.clear();
    OnMoved();
}

void TriggerBox::OnDisable() { BoxGrid::Remove(ticket); }

void TriggerBox::OnMoved() { Lasting<Space>().grid.Put(*this, ticket, Circle()); }

BoxGrid::Circle TriggerBox::Circle() const {
    const Vec3 position = Self().Position();
    const Vec3 scale = glm::abs(Self().WorldScale());
    // The larger scale is used for both directions, so the circle may be too wide but never too
    // narrow.
    return {{position.x, position.z}, reach * std::max(scale.x, scale.z)};
}

UprightBox TriggerBox::ShapeAt(Vec3 position, Quat rotation) const {
    const Vec3 scale = Self().WorldScale();
    const Vec3 facing = rotation * Axis::Forward;
    const Vec3 level = Normalized(Vec3(facing.x, 0, facing.z));
    // An object that faces straight up or down has no level direction, and its box falls back to
    // Axis::Forward.
    UprightBox box{.halfSize = glm::abs(size * scale) * 0.5f, .forward = level == Vec3(0) ? Axis::Forward : level};
    // A negative scale mirrors the offset, while the half size stays positive.
    const Vec3 offset = center * scale;
    box.center = position + box.Right() * offset.x + Axis::Up * offset.y + box.forward * offset.z;
    return box;
}

void TriggerBox::SortOldestFirst(std::vector<TriggerBox*>& boxes) { std::ranges::sort(boxes, {}, &TriggerBox::serial); }

void TriggerBox::FindInSphere(Vec3 middle, float radius, Layers layers, std::vector<TriggerBox*>& found) {
    Object::ReportMoves();
    Lasting<Space>().grid.FindNear({{middle.x, middle.z}, radius}, found);
    // The grid knows only x and z, so height, exact shape, layer and doom are settled here.
    std::erase_if(found, [&](const TriggerBox* box) {
        const bool isWanted = (box->Self().Layer() & layers) != 0 && !box->Self().IsDoomed();
        return !(isWanted && glm::distance(box->ClosestPoint(middle), middle) <= radius);
    });
    SortOldestFirst(found);
}

std::vector<TriggerBox*> TriggerBox::InSphere(Vec3 middle, float radius, Layers layers) {
    std::vector<TriggerBox*> found;
    FindInSphere(middle, radius, layers, found);
    return found;
}

void TriggerBox::ReportContacts() {
    Object::ReportMoves();
    auto& contacts = Lasting<std::vector<Contact>>();
    contacts.clear();
    Taking(Step::Contact).ForEach([&](Component& listener) {
        auto* box = listener.Self().Get<TriggerBox>();
        // With two listeners on one object the box is searched twice, but the second search finds
        // every serial already in `touching` and adds nothing.
        if (box && box->IsRunning()) box->FindNewContacts(contacts);
    });
    for (const Contact& contact : contacts) Deliver(contact);
}

void TriggerBox::FindNewContacts(std::vector<Contact>& contacts) {
    auto& space = Lasting<Space>();
    const UprightBox shape = Shape();
    space.grid.FindNear(Circle(), space.overlapping);
    // Fetched side by side, they arrive in the time of one.
    for (const TriggerBox* other : space.overlapping) __builtin_prefetch(&other->Self());
    std::erase_if(space.overlapping,
                  [&](TriggerBox* other) { return other == this || !shape.Overlaps(other->Shape()); });
    // Gives the order of delivery, and leaves `touching` rising as the next step's binary search
    // requires.
    SortOldestFirst(space.overlapping);

    for (TriggerBox* other : space.overlapping) {
        if (!std::ranges::binary_search(touching, other->serial)) contacts.push_back({Spell(*this), Spell(*other)});
    }
    // Rebuilt only after the comparison. If it held 3 and 7 and the box now overlaps 3 and 9, only
    // 9 is reported; 7 is dropped and counts as new if it returns.
    touching.clear();
    for (const TriggerBox* other : space.overlapping) touching.push_back(other->serial);
}

void TriggerBox::Deliver(const Contact& contact) {
    if (contact.listener.IsOver() || contact.other.IsOver() || contact.other.box->Self().IsDoomed()) return;
    TriggerBox& other = *contact.other.box;
    const auto& components = contact.listener.box->Self().Components();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): a listener may add components
        Component& component = *components[i];
        if (component.IsRunning()) Guarded(component, [&] { component.OnContact(other); });
    }
}

}  // namespace engine
