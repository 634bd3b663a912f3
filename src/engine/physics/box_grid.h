// Finds the trigger boxes near a point of the ground. Each box is filed once, under the cell of its object's position,
// in a grid whose cells suit its size; so moving a box is nearly always just a store. The grids wrap around, which
// makes the world endless.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class TriggerBox;

class BoxGrid {
public:
    // A circle on the ground that holds a box however it is turned.
    struct Circle {
        Vec2 center{0};
        float radius = 0;
    };

    struct Ticket;

    struct Entry {
        Circle circle;
        TriggerBox* box = nullptr;
        Ticket* ticket = nullptr;
    };
    using Cell = std::vector<Entry>;

    // The grid of the boxes up to one size.
    struct Level {
        // `side` is the number of cells along each edge: a power of two.
        Level(float largestRadius, float cellSize, int side);
        // Once it is empty, as between scenes: forgets its sizes and gives its cells' memory back.
        void Reset();

        IVec2 CoordinatesOf(Vec2 point) const { return {CoordinateOf(point.x), CoordinateOf(point.y)}; }
        int IndexOf(IVec2 at) const { return (at.y & (side - 1)) * side + (at.x & (side - 1)); }

        // Shifted to be positive, so that cutting off the fraction rounds down. Far values and NaN are clamped.
        int CoordinateOf(float value) const {
            constexpr float Shift = 1 << 16;
            return static_cast<int>(std::min(2 * Shift, std::max(0.0f, value * cellsPerUnit + Shift)));
        }

        float largestRadius;
        float cellsPerUnit;
        int side;
        std::vector<Cell> cells;
        int count = 0;
        // The largest radius filed since it was last empty: a search need look no farther than that.
        float widest = 0;
    };

    // Where a box is filed. It stays with the box, and the grid keeps it true.
    struct Ticket {
        Ticket() = default;
        Ticket(const Ticket&) {}
        Ticket& operator=(const Ticket&) = delete;

        Level* level = nullptr;
        Cell* cell = nullptr;
        size_t index = 0;
    };

    BoxGrid();

    // Files a box, or files it anew.
    void Put(TriggerBox& box, Ticket& ticket, Circle circle) {
        Level* level = levels.data();
        while (circle.radius > level->largestRadius && level != &levels.back()) ++level;
        level->widest = std::max(level->widest, circle.radius);
        Cell& cell = level->cells[level->IndexOf(level->CoordinatesOf(circle.center))];
        if (&cell != ticket.cell) Refile(box, ticket, *level, cell);
        cell[ticket.index].circle = circle;
    }
    static void Remove(Ticket& ticket);

    // Fills `found`, in no particular order, with each box whose circle meets this one.
    void FindNear(Circle circle, std::vector<TriggerBox*>& found) const;

private:
    static void Refile(TriggerBox& box, Ticket& ticket, Level& level, Cell& cell);

    std::array<Level, 3> levels;
};

}  // namespace engine
