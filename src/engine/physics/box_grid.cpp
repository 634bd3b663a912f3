#include "engine/physics/box_grid.h"

#include <limits>

namespace engine {
namespace {

// Covers the rounding of a search's bounds.
constexpr float Slack = 0.01f;
// A cell grows in two steps and then hardly ever again, so a steady game takes no memory for it.
constexpr size_t RoomForFew = 8;
constexpr size_t RoomForCrowd = 128;

bool Meet(BoxGrid::Circle one, BoxGrid::Circle other) {
    const Vec2 offset = one.center - other.center;
    const float reach = one.radius + other.radius;
    return glm::dot(offset, offset) <= reach * reach;
}

// Writes every box, and keeps those that meet: in a crowd the answers are random, and a branch would guess them wrong.
void Sift(const BoxGrid::Cell& cell, BoxGrid::Circle circle, std::vector<TriggerBox*>& found) {
    size_t count = found.size();
    found.resize(count + cell.size());
    for (const BoxGrid::Entry& entry : cell) {
        found[count] = entry.box;
        count += Meet(entry.circle, circle);
    }
    found.resize(count);
}

}  // namespace

BoxGrid::Level::Level(float largestRadius, float cellSize, int side)
    : largestRadius(largestRadius), cellsPerUnit(1 / cellSize), side(side), cells(static_cast<size_t>(side) * side) {}

void BoxGrid::Level::Reset() {
    widest = 0;
    for (Cell& cell : cells) cell = Cell();
}

BoxGrid::BoxGrid() : levels{{{12, 16, 64}, {48, 64, 16}, {std::numeric_limits<float>::max(), 1, 1}}} {}

void BoxGrid::Refile(TriggerBox& box, Ticket& ticket, Level& level, Cell& cell) {
    // Counted first, or the level's only box would empty it by moving.
    ++level.count;
    Remove(ticket);
    ticket.level = &level;
    ticket.cell = &cell;
    ticket.index = cell.size();
    cell.reserve(cell.size() < RoomForFew ? RoomForFew : RoomForCrowd);
    cell.push_back({.box = &box, .ticket = &ticket});
}

void BoxGrid::Remove(Ticket& ticket) {
    if (!ticket.cell) return;
    Cell& cell = *ticket.cell;
    cell.back().ticket->index = ticket.index;
    cell[ticket.index] = cell.back();
    cell.pop_back();
    ticket.cell = nullptr;
    if (--ticket.level->count == 0) ticket.level->Reset();
}

void BoxGrid::FindNear(Circle circle, std::vector<TriggerBox*>& found) const {
    found.clear();
    for (const Level& level : levels) {
        if (level.count == 0) continue;
        const float reach = circle.radius + level.widest + Slack;
        const IVec2 first = level.CoordinatesOf(circle.center - reach);
        const IVec2 last = glm::min(level.CoordinatesOf(circle.center + reach), first + (level.side - 1));
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                Sift(level.cells[level.IndexOf({column, row})], circle, found);
            }
        }
    }
}

}  // namespace engine
