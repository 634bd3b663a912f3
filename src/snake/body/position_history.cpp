/*
 * Records where a head has been and pulls a chain along that trail. PushFront adds a point, Seed
 * invents a trail for a chain that has not moved yet, and FollowHistory reads one entry for each
 * segment, a fixed gap apart.
 */
#include "snake/body/position_history.h"

namespace ravlo {

using namespace engine;

void PositionHistory::PushFront(Vec3 point) {
    if (count == std::ssize(ring)) Grow();
    // The index runs downwards and wraps through the mask: in a ring of 64, the step before 0 is
    // 63. Grow must come first, as an empty ring has no slot to write to.
    newest = (newest - 1) & (ring.size() - 1);
    ring[newest] = point;
    ++count;
}

void PositionHistory::Grow() {
    constexpr size_t FirstSize = 64;
    // The ring is full here. Rotating puts the newest entry at index 0 and the oldest at the end,
    // so the added slots follow the oldest and the next push wraps into the last of them.
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(newest), ring.end());
    ring.resize(std::max(FirstSize, ring.size() * 2));
    newest = 0;
}

void PositionHistory::Seed(const Chain& chain, const Object& head, int gap, int slotInBlock) {
    // It goes from tail to head because each push becomes the newest entry.
    for (size_t i = chain.size(); i-- > 0;) {
        const Vec3 place = chain[i]->Position();
        const Vec3 step = ((i > 0 ? *chain[i - 1] : head).Position() - place) / static_cast<float>(gap);
        // With a gap of 5 and slotInBlock 2, the points run from two steps behind the segment to
        // two steps ahead. Segment i then finds its own place at age i × 5 + 2.
        for (int slot = gap - 1; slot >= 0; --slot) PushFront(place + step * static_cast<float>(slotInBlock - slot));
    }
}

void FollowHistory(const Chain& chain, const Object& head, const PositionHistory& history, int firstSlot, int gap,
                   float factor) {
    // A fast snake can pass more than 1, which would carry segments beyond their entries.
    factor = std::clamp(factor, 0.0f, 1.0f);
    const Object* front = &head;
    int slot = firstSlot;
    for (const Handle<Object> handle : chain) {
        Object* segment = handle.Get();
        if (segment && front) {
            const Vec3 target = history[slot];
            // Measured back from the target, so that a segment that arrives has no rounding error left.
            segment->SetPosition(target - (target - segment->Position()) * (1 - factor));
            const Vec3 ahead = front->Position() - segment->Position();
            if (ahead.x * ahead.x + ahead.z * ahead.z > ShortestDirection * ShortestDirection) segment->Face(ahead);
        }
        front = segment;
        slot += gap;
    }
}

}  // namespace ravlo
