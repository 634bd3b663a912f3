// Places the children of an element in a row, a column or a grid. Hidden children leave no gap.
#pragma once

#include <vector>

#include "engine/ui/ui_settings.h"
#include "engine/ui/widget.h"

namespace engine {

class Layout final : public Widget {
public:
    // It does this by itself whenever a child comes, goes or changes size; call it after changing their order.
    void Arrange();

    void Configure(Settings& settings) override;
    void OnCreate() override { Arrange(); }
    void OnEnable() override { Arrange(); }
    void OnResized() override { Arrange(); }
    void OnChildChanged() override { Arrange(); }

private:
    enum class Flow { Row, Column, Grid };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        Vec2 size{0};
    };

    void Gather();
    Vec2 Extent() const;
    void Place(const Line& line, Vec2 topLeft) const;

    Flow flow = Flow::Row;
    int gridColumns = 2;
    Vec2 gap{0};
    Margins padding;
    Vec2 alignment{0.5f};

    bool isArranging = false;
    std::vector<Rect*> items;  // good only while arranging
    std::vector<Line> lines;
};

}  // namespace engine
