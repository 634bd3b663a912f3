// The things of one kind that lie in an arena. Taking one out costs no search: the last item fills its place.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace ravlo {

class ItemList {
public:
    void Add(engine::Object& item);
    // Does nothing if it is not there.
    void Remove(engine::Object& item);

    int Count() const { return static_cast<int>(items.size()); }
    engine::Handle<engine::Object> operator[](int index) const { return items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<engine::Handle<engine::Object>> items;
    std::unordered_map<engine::Handle<engine::Object>, size_t> places;
};

}  // namespace ravlo
