/*
 * Sorts the visible children into lines, hugs the element around them, then places each line from
 * the top down. Gather fills the items and lines that Extent and Place read, so it must run before
 * them. A column is treated as lines of one item each.
 */
#include "engine/ui/layout.h"

#include <utility>

namespace engine {

void Layout::Configure(Settings& settings) {
    // Giving columns implies a grid, but an explicit flow is read later and wins.
    if (settings.Read("columns", gridColumns)) flow = Flow::Grid;
    settings.Read("flow", flow, {{"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
    settings.Read("gap", gap);
    settings.Read("padding", padding);
    ReadPlace(settings, "align", alignment);
}

void Layout::Arrange() {
    // Resizing and moving can call back into Arrange; the flag makes such nested calls return at
    // once.
    if (Self().IsDoomed() || std::exchange(isArranging, true)) return;
    Rect& rect = GetRect();
    Gather();
    rect.Hug(Extent() + padding.Total());
    // Children that stretch have changed with it.
    Gather();

    const Vec2 extent = Extent();
    // Centred content of 100 by 40 starts 50 left of and 20 above the middle of the padded area.
    Vec2 topLeft = padding.Inside(rect.LocalArea()).At(alignment) + extent * (Vec2(0, 1) - alignment);
    for (const Line& line : lines) {
        const float indent = flow == Flow::Column ? (extent.x - line.size.x) * alignment.x : 0;
        Place(line, topLeft + Vec2(indent, 0));
        topLeft.y -= line.size.y + gap.y;
    }
    isArranging = false;
}

void Layout::Gather() {
    items.clear();
    lines.clear();
    for (const Object* child : Self().Children()) {
        Rect* item = child->IsActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
        if (!item || item->IsFree()) continue;

        const bool startsLine = lines.empty() || flow == Flow::Column ||
                                (flow == Flow::Grid && std::cmp_equal(items.size() - lines.back().first, gridColumns));
        // Starting at minus one gap cancels the gap added with the first item: widths 30 and 50
        // with gap 10 give 90.
        if (startsLine) lines.push_back({.first = items.size(), .size = {-gap.x, 0}});
        items.push_back(item);
        Line& line = lines.back();
        line.end = items.size();
        line.size = {line.size.x + gap.x + item->Width(), std::max(line.size.y, item->Height())};
    }
}

Vec2 Layout::Extent() const {
    Vec2 extent{0, lines.empty() ? 0 : -gap.y};
    for (const Line& line : lines) extent = {std::max(extent.x, line.size.x), extent.y + gap.y + line.size.y};
    return extent;
}

void Layout::Place(const Line& line, Vec2 topLeft) const {
    for (size_t i = line.first; i < line.end; ++i) {
        const Rect& item = *items[i];
        const Vec2 corner{topLeft.x, topLeft.y - line.size.y + (line.size.y - item.Height()) * alignment.y};
        // The position is that of the item's origin, so its area's lower left corner is taken off;
        // depth is kept.
        item.Self().SetLocalPosition({corner - item.LocalArea().min, item.Self().LocalPosition().z});
        topLeft.x += item.Width() + gap.x;
    }
}

}  // namespace engine
