// Finds the trigger boxes near a point of the ground. Each box is filed once, under the cell of its object's position,
// in a grid whose cells suit its size; so moving a box is nearly always just a store. The grids wrap around, which
// makes the world endless.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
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

    // Where a box is filed. It stays with the box, and the grid keeps it true.
    struct Ticket {
        static constexpr uint32_t None = UINT32_MAX;

        Ticket() = default;
        Ticket(const Ticket&) {}
        Ticket& operator=(const Ticket&) = delete;

        uint32_t cell = None;
        uint32_t index = 0;
    };

    BoxGrid();

    // Files a box, or files it anew.
    void Put(TriggerBox& box, Ticket& ticket, Circle circle);
    void Remove(Ticket& ticket);

    // Visits, in no particular order, each box whose circle meets this one.
    template <class Visit>
    void ForEachNear(Circle circle, Visit&& visit) const {
        for (const Level& level : Levels) {
            const float reach = circle.radius + level.largestRadius;
            const IVec2 first = level.CoordinatesOf(circle.center - reach);
            const IVec2 last = glm::min(level.CoordinatesOf(circle.center + reach), first + (level.side - 1));
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) {
                    for (const Entry& entry : cells[level.CellAt({column, row})]) {
                        if (Meet(entry.circle, circle)) visit(*entry.box);
                    }
                }
            }
        }
    }

private:
    struct Level {
        float largestRadius;
        float cellSize;
        // Cells along each edge: a power of two.
        int side;
        uint32_t firstCell;

        IVec2 CoordinatesOf(Vec2 point) const { return {CoordinateOf(point.x), CoordinateOf(point.y)}; }
        uint32_t CellAt(IVec2 at) const { return firstCell + (at.y & (side - 1)) * side + (at.x & (side - 1)); }

        // Shifted to be positive, so that cutting off the fraction rounds down. Far values and NaN are clamped.
        int CoordinateOf(float value) const {
            constexpr float Shift = 1 << 16;
            return static_cast<int>(std::min(2 * Shift, std::max(0.0f, value / cellSize + Shift)));
        }
    };

    struct Entry {
        Circle circle;
        TriggerBox* box;
        Ticket* ticket;
    };

    static constexpr std::array<Level, 3> Levels{
        {{4, 8, 64, 0}, {16, 32, 16, 64 * 64}, {std::numeric_limits<float>::max(), 1, 1, 64 * 64 + 16 * 16}}};

    static bool Meet(Circle one, Circle other) {
        const Vec2 offset = one.center - other.center;
        const float reach = one.radius + other.radius;
        return glm::dot(offset, offset) <= reach * reach;
    }

    std::vector<std::vector<Entry>> cells;
};

}  // namespace engine
