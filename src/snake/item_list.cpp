/*
 * Keeps a vector of items and a map from each item to its index in step, so neither adding nor
 * removing has to search the vector.
 */
#include "snake/item_list.h"

namespace ravlo {

void ItemList::Add(engine::Object& item) {
    if (places.try_emplace(item, items.size()).second) items.emplace_back(item);
}

void ItemList::Remove(engine::Object& item) {
    const auto entry = places.find(item);
    if (entry == places.end()) return;
    const size_t place = entry->second;
    // Taking A out of A, B, C leaves C, B, with C's index now 0. If the item is itself the last,
    // this writes back what was there, and its entry is erased afterwards.
    items[place] = items.back();
    places[items[place]] = place;
    items.pop_back();
    places.erase(entry);
}

}  // namespace ravlo
