/*
 * Lays out a long list with only as many cells as the view needs. New data goes through Rebuild,
 * which sizes the content and calls Layout; scrolling and resizing call Layout directly. Layout
 * works out which places are in view, returns the other cells to a pool and has ShowCell place and
 * fill those that come in. The carousel picks a target index in the fixed step and glides towards
 * it in each update.
 */
#include "framework/widgets/super_scale_view.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace ravlo {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;

constexpr Vec2 TopLeft{0, 1};

// Shares of the remaining way that the carousel covers in a frame.
constexpr float SidewaysGlide = 0.05f;
constexpr float UprightGlide = 0.95f;

}  // namespace

Object* SuperScaleView::CellAt(int index) const {
    const auto found = useItemList.find(index);
    return found == useItemList.end() ? nullptr : found->second.Get();
}

void SuperScaleView::Refresh() const {
    // Walks a copy of the map, because a handler that sets new data would change the original
    // during the loop.
    for (const auto& [index, cell] : std::map(useItemList)) Render(*cell, index);
}

bool SuperScaleView::JumpTo(int index) {
    if (index < 0 || index >= Count()) return false;
    SetPosition(PositionOf(index));
    // Keeps a running carousel from gliding back to its former target.
    CurrIndex = index;
    return true;
}

void SuperScaleView::Configure(engine::Settings& settings) {
    settings.Read("direction", Direction,
                  {{"vertical", SuperScaleDirection::Vertical}, {"horizontal", SuperScaleDirection::Horizontal}});
    settings.Read("itemTemplate", itemName);
    settings.Read("cell", Cell);
    settings.Read("otherCell", OtherCell);
    settings.Read("otherCount", OtherCount);
    settings.Read("firstOffset", FirstOffset);
    settings.Read("lastOffset", LastOffset);
    settings.Read("spacingX", SpacingX);
    settings.Read("spacingY", SpacingY);
    if (settings.Get("autoCarousel", false)) AutoCarousel = SuperScaleAutoCarousel::On;
    settings.Read("carouselSecond", CarouselSecond);
    // Both serve as divisors later: OtherCount in MaxCount, and the cell's length with its spacing
    // in Layout.
    if (OtherCount < 1 || ItemSize() < 1) throw engine::Error("needs at least one line, and cells that have a length");
}

void SuperScaleView::OnCreate() {
    ScrollView::OnCreate();
    SetOrientation(Axis() == 1 ? Orientation::Vertical : Orientation::Horizontal);
    PrepareContent();
    itemTemplate = ElementsOf(Self()).Element(itemName);
    // The template itself stays hidden. ShowCell activates the copies.
    itemTemplate->SetActive(false);
}

void SuperScaleView::OnFixedStep() {
    if (!IsCarouselTurning()) return;
    currTime -= engine::Time::FixedDelta;
    if (currTime > 0) return;
    currTime = static_cast<float>(CarouselSecond);
    // Wraps round after the last: with 5 entries, 4 is followed by 0.
    CurrIndex = CurrIndex + 1 < Count() ? CurrIndex + 1 : 0;
}

void SuperScaleView::OnUpdate() {
    if (!IsCarouselTurning()) return;
    const float glide = Axis() == 1 ? UprightGlide : SidewaysGlide;
    // Covers a share of what is left, so it slows down as it nears. Sideways from 0 to 1 it
    // reaches 0.05, then 0.0975.
    SetPosition(glm::mix(NormalizedPosition()[Axis()], PositionOf(CurrIndex), glide));
}

void SuperScaleView::OnDragEnd(const engine::PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    if (AutoCarousel == SuperScaleAutoCarousel::Off || Count() == 0) return;
    const float position = std::clamp(NormalizedPosition()[Axis()], 0.0f, 1.0f);
    // The carousel goes on from the entry nearest to where the drag ended: with 5 entries,
    // position 0.6 gives 2.4 and so index 2. The clamp covers a list pulled past its end.
    CurrIndex = static_cast<int>(std::lrint(position * static_cast<float>(Count() - 1)));
}

// The content hangs on the edge where the list begins, so it grows away from it. A template may leave it out.
void SuperScaleView::PrepareContent() {
    if (!Self().FindChild("content")) Object::Create("content", &Self()).Add<Rect>().Stretch();
    Rect& content = Content();
    Vec2 min = content.AnchorMin();
    Vec2 max = content.AnchorMax();
    Vec2 pivot = content.Pivot();
    // On the scrolling axis the anchors and pivot meet at 0 for x or at 1 for y. The other axis
    // keeps what the template set.
    min[Axis()] = max[Axis()] = pivot[Axis()] = TopLeft[Axis()];
    content.SetAnchors(min, max);
    content.SetPivot(pivot);
}

void SuperScaleView::Rebuild() {
    // Takes every cell out of use, so that Layout treats the visible ones as new and fills them
    // from the new data.
    Recycle([](int) { return true; });
    // Seven entries in 2 lines make 4 to a line. With cells of 10 and a spacing of 5 that is a
    // length of 60, plus the offsets.
    const auto length = static_cast<float>(FirstOffset + MaxCount() * ItemSize() + LastOffset);
    Axis() == 1 ? Content().SetHeight(length) : Content().SetWidth(length);
    // A shorter list could otherwise leave the view beyond its end.
    if (Distance() > MaxDistance()) ScrollTo(MaxDistance());
    Layout();
}

void SuperScaleView::Layout() {
    if (Count() == 0) return;
    const float start = Distance() - static_cast<float>(FirstOffset);
    const auto placeAt = [this](float distance) { return static_cast<int>(std::floor(distance / ItemSize())); };
    // With cells of 10, a spacing of 5, a view of 100 and a start of 40, first is floor(30 / 15) +
    // 1 = 3, as place 2 ends exactly at 40. The last is floor(140 / 15) = 9, which begins at 135.
    const int first = std::max(placeAt(start - static_cast<float>(Cell)) + 1, 0);
    const int last = std::min(placeAt(start + GetRect().Size()[Axis()]), MaxCount() - 1);

    // Done before any cell is shown, so those that just left the view can be reused for the ones
    // coming in. The remainder is the place within a line.
    Recycle([&](int index) { return index % MaxCount() < first || index % MaxCount() > last; });
    for (int line = 0; line < OtherCount; ++line) {
        for (int place = first; place <= last; ++place) ShowCell(place + line * MaxCount());
    }
}

void SuperScaleView::Recycle(const std::function<bool(int)>& isUnwanted) {
    std::erase_if(useItemList, [&](const auto& used) {
        if (!isUnwanted(used.first)) return false;
        used.second->SetActive(false);
        poolItemList.push_back(used.second);
        return true;
    });
}

void SuperScaleView::ShowCell(int index) {
    // The last line may be short: 7 entries in 2 lines of 4 leave index 7 empty.
    if (index >= Count()) return;
    const bool isNew = !useItemList.contains(index);
    if (isNew) {
        // A copy is made only when no spare cell is left.
        if (poolItemList.empty()) poolItemList.emplace_back(itemTemplate->Copy({.parent = Content().Self()}));
        useItemList[index] = poolItemList.front();
        poolItemList.pop_front();
    }
    Object& cell = *useItemList[index];
    cell.SetActive(true);

    const int along = FirstOffset + index % MaxCount() * ItemSize();
    const int across = index / MaxCount() * OtherSize();
    const Vec2 corner = Content().LocalArea().At(TopLeft) + (Axis() == 1 ? Vec2(across, -along) : Vec2(along, -across));
    // Subtracting the cell's own top left corner makes the placing independent of its pivot.
    cell.SetLocalPosition({corner - cell.GetOrAdd<Rect>().LocalArea().At(TopLeft), 0});
    if (isNew) Render(cell, index);
}

// The index is checked because Refresh works from a copy of the map, whose indices may be past the
// end once a handler has set shorter data.
void SuperScaleView::Render(Object& cell, int index) const {
    // A copy, in case the handler replaces the data.
    if (index < Count()) RenderHandler(cell, index, Param(datas[index]));
}

float SuperScaleView::PositionOf(int index) const {
    if (Count() < 2) return 0;
    // Index 2 of 5 gives 0.5. For a valid index the remainder matters only when a line holds a
    // single cell, where the last one gives 0 instead of 1.
    return std::fmod(static_cast<float>(index) / static_cast<float>(Count() - 1), static_cast<float>(MaxCount()));
}

void SuperScaleView::SetPosition(float position) {
    SetNormalizedPosition(Axis() == 1 ? Vec2(0, position) : Vec2(position, 0));
}

}  // namespace ravlo
