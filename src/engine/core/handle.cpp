/*
 * Keeps the table of slots that handles are checked against. A Tracked takes a vacant slot when
 * made; Retire raises the slot's generation before the index is reused, so older keys stop
 * matching.
 */
#include "engine/core/handle.h"

#include <vector>

#include "engine/core/error.h"
#include "engine/core/lasting.h"

namespace engine {
namespace {

constinit detail::Slot noSlot;

struct SlotTable {
    std::vector<detail::Slot> all{noSlot};
    std::vector<uint32_t> vacant;
};

struct WholeProcess : Tracked {
    std::string Describe() const override { return "the game"; }
};

}  // namespace

// Empty handles can thus be tested before the table exists.
constinit detail::Slot* detail::slots = &noSlot;

void detail::ThrowStaleHandle() { throw Error("an object that does not exist, or no longer does, was used"); }

Tracked::Tracked() {
    auto& table = Lasting<SlotTable>();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<uint32_t>(table.all.size()));
        table.all.emplace_back();
        // Growing the vector may move the slots.
        detail::slots = table.all.data();
    }
    const uint32_t index = table.vacant.back();
    table.vacant.pop_back();
    table.all[index].target = this;
    key = {index, table.all[index].generation};
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // A second call, as from the destructor after an early Retire, finds its key stale and must
    // not hand the index back twice.
    if (!key.Target()) return;
    detail::slots[key.index] = {nullptr, key.generation + 1};
    Lasting<SlotTable>().vacant.push_back(key.index);
}

Owner Owner::Process() { return Lasting<WholeProcess>(); }

std::string Owner::Describe() const { return IsAlive() ? key.Target()->Describe() : "a destroyed object"; }

}  // namespace engine
