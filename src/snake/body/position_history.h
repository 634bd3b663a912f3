// Where a head has been, newest first. It is a ring: once it has grown to its working size it never allocates or
// copies.
#pragma once

#include <algorithm>
#include <vector>

#include "snake/body/chain.h"

namespace ravlo {

class PositionHistory {
public:
    void PushFront(engine::Vec3 point);

    // Records a block of `gap` points along each segment, the one at `slotInBlock` on the segment itself, as if the
    // head had just come that way.
    void Seed(const Chain& chain, const engine::Object& head, int gap, int slotInBlock);

    // Once there are more than `limit` entries, forgets all but the newest `kept`, and never the last one.
    void Trim(int limit, int kept) {
        if (count > limit) count = std::min(count, std::max(kept, 1));
    }

    int Count() const { return count; }
    // Beyond the end lies the oldest entry.
    engine::Vec3 operator[](int age) const { return ring[(newest + std::min(age, count - 1)) & (ring.size() - 1)]; }

private:
    void Grow();

    // Its size is a power of two, so wrapping round is a mask.
    std::vector<engine::Vec3> ring;
    size_t newest = 0;
    int count = 0;
};

// Moves each segment the fraction `factor` of the way to its entry, `firstSlot` + `gap` × its index. Then
// `turn(segment, way left to that entry, object in front)` gives it its heading.
template <class Turn>
void FollowHistory(const Chain& chain, const engine::Object& head, const PositionHistory& history, int firstSlot,
                   int gap, float factor, Turn turn) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    const engine::Object* front = &head;
    int slot = firstSlot;
    for (const auto handle : chain) {
        engine::Object* segment = handle.Get();
        if (segment && front) {
            const engine::Vec3 target = history[slot];
            // Measured back from the target, so that a segment that arrives has no rounding error left to face.
            const engine::Vec3 wayLeft = (target - segment->Position()) * (1 - factor);
            segment->SetPosition(target - wayLeft);
            turn(*segment, wayLeft, *front);
        }
        front = segment;
        slot += gap;
    }
}

}  // namespace ravlo
