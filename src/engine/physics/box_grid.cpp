#include "engine/physics/box_grid.h"

namespace engine {

BoxGrid::BoxGrid() : cells(Levels.back().firstCell + 1) {}

void BoxGrid::Put(TriggerBox& box, Ticket& ticket, Circle circle) {
    const Level* level = Levels.data();
    while (level != &Levels.back() && circle.radius > level->largestRadius) ++level;
    const uint32_t cell = level->CellAt(level->CoordinatesOf(circle.center));
    if (cell == ticket.cell) {
        cells[cell][ticket.index].circle = circle;
        return;
    }
    Remove(ticket);
    ticket.cell = cell;
    ticket.index = static_cast<uint32_t>(cells[cell].size());
    cells[cell].push_back({circle, &box, &ticket});
}

void BoxGrid::Remove(Ticket& ticket) {
    if (ticket.cell == Ticket::None) return;
    std::vector<Entry>& entries = cells[ticket.cell];
    entries.back().ticket->index = ticket.index;
    entries[ticket.index] = entries.back();
    entries.pop_back();
    ticket.cell = Ticket::None;
}

}  // namespace engine
