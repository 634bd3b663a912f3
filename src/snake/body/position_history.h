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

// Moves each segment the fraction `factor` of the way to its entry, `firstSlot` + `gap` × its index, and turns it to
// face the object in front. It trails its entry by about a unit, so where the path folds back within that distance,
// the way left to the entry points across the body or back along it; the object in front is always ahead along the
// chain. A segment that stands on the one in front keeps its heading.
void FollowHistory(const Chain& chain, const engine::Object& head, const PositionHistory& history, int firstSlot,
                   int gap, float factor);

}  // namespace ravlo
