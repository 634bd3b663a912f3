// A scrolling list or grid that keeps only its visible cells, and has the page fill each one as it comes into view.
// Cells are copies of its descendant "item". They fill the first line (a column, if it is vertical), then the next.
#pragma once

#include <deque>
#include <map>

#include "engine/ui/scroll_view.h"
#include "framework/events/param_list.h"
#include "framework/pages/elements.h"

namespace ravlo {

enum class SuperScaleDirection { Vertical, Horizontal };
enum class SuperScaleAutoCarousel { On, Off };

class SuperScaleView final : public engine::ScrollView {
public:
    // Has `render` fill the cells, in place of whatever the page filled them with before.
    template <class Page, class T>
    void RenderWith(Page* page, void (Page::*render)(const ElementsOf& cell, int index, const T& data)) {
        RenderHandler.Unsubscribe(page);
        RenderHandler.Subscribe(page, [page, render](engine::Object& cell, int index, const Param& data) {
            (page->*render)(ElementsOf(cell), index, data.As<T>());
        });
    }

    template <class T>
    void SetDatas(const std::vector<T>& items) {
        datas.assign(items.begin(), items.end());
        Rebuild();
    }

    // -1 when it is not among the data.
    template <class T>
    int GetIndex(const T& item) const {
        for (int index = 0; index < Count(); ++index) {
            if (datas[index].As<T>() == item) return index;
        }
        return -1;
    }

    const std::vector<Param>& Datas() const { return datas; }
    // Cells to a line.
    int MaxCount() const { return (Count() + OtherCount - 1) / OtherCount; }
    // Null unless it is in view.
    engine::Object* CellAt(int index) const;

    // Fills the visible cells again.
    void Refresh() const;
    // False, and nothing happens, when there is no such datum.
    bool JumpTo(int index);

    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnResized() override { Layout(); }
    void OnDragEnd(const engine::PointerEvent& event) override;

    engine::Signal<engine::Object&, int, const Param&> RenderHandler;

    SuperScaleDirection Direction = SuperScaleDirection::Horizontal;
    int Cell = 10;        // a cell's length along the direction
    int OtherCell = 200;  // and across it
    int OtherCount = 2;   // lines side by side
    int FirstOffset = 0;
    int LastOffset = 0;
    int SpacingX = 5;
    int SpacingY = 5;

    SuperScaleAutoCarousel AutoCarousel = SuperScaleAutoCarousel::Off;
    int CarouselSecond = 2;
    int CurrIndex = 0;

private:
    void OnScrolled() override { Layout(); }

    int Count() const { return static_cast<int>(datas.size()); }
    // 0 for x, 1 for y.
    int Axis() const { return Direction == SuperScaleDirection::Vertical ? 1 : 0; }
    int ItemSize() const { return Cell + (Axis() == 1 ? SpacingY : SpacingX); }
    int OtherSize() const { return OtherCell + (Axis() == 1 ? SpacingX : SpacingY); }

    void PrepareContent();
    void Rebuild();
    void Layout();
    void Recycle(const std::function<bool(int index)>& isUnwanted);
    void ShowCell(int index);
    void Render(engine::Object& cell, int index) const;

    bool IsCarouselTurning() const { return AutoCarousel == SuperScaleAutoCarousel::On && !IsDragged() && Count() > 0; }
    float PositionOf(int index) const;
    void SetPosition(float position);

    std::string itemName = "item";
    engine::Handle<engine::Object> itemTemplate;
    std::vector<Param> datas;
    std::map<int, engine::Handle<engine::Object>> useItemList;
    std::deque<engine::Handle<engine::Object>> poolItemList;
    float currTime = 2;
};

}  // namespace ravlo
