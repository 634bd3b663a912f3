/*
 * Drives the ready-made widgets the way a player would, with taps, slides and waits, and reads
 * back what they show and report. Each test builds its widget from a JSON description whose child
 * names are the ones the widget looks up. Positions are screen points around the centre at (375,
 * 667). Where a widget reports its first state during setup, the callback has to be in place
 * before the data is set.
 */
#include "engine/ui/image.h"
#include "framework/widgets/item_boom_effect.h"
#include "framework/widgets/list_items.h"
#include "framework/widgets/matching_head_ui.h"
#include "framework/widgets/selection_list_component.h"
#include "framework/widgets/switches.h"
#include "on_bench.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class RecyclingList : public OnBench {
protected:
    // A view 300 square in the middle of the screen, with cells 100 square.
    static SuperScaleView& AddList(std::string_view settings, int count) {
        // The view covers x from 225 to 525 and y from 517 to 817, with room for three cells each
        // way. The doubled braces are literal ones for fmt.
        auto& list =
            Add(fmt::format(R"({{"Rect": {{"size": 300}}, "children": [{{"name": "item", "Rect": {{"size": 100}}}}],
            "SuperScaleView": {{"cell": 100, "otherCell": 100, "spacingX": 0, "spacingY": 0, {}}}}})",
                            settings))
                .Require<SuperScaleView>();
        // Names each cell after the number it shows, so that tests can read the data off the
        // names. Subscribed before SetDatas(), which would otherwise fill the cells unnoticed.
        list.RenderHandler.Subscribe(
            list, [](Object& cell, int, const Param& data) { cell.SetName(std::to_string(data.As<int>())); });
        std::vector<int> numbers(count);
        for (int i = 0; i < count; ++i) numbers[i] = i;
        list.SetDatas(numbers);
        return list;
    }

    static Lines Shown(const SuperScaleView& list) {
        Lines names;
        for (const Object* cell : list.Content().Self().Children()) {
            // Cells kept for reuse stay in the content as inactive children and do not count as
            // shown.
            if (cell->IsActive()) names.push_back(cell->Name());
        }
        // Recycling changes the order of the children, so names are sorted. They sort as text,
        // which matches number order for single digits.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(RecyclingList, FillsOneLineAfterAnother) {
    auto& list = AddList(R"("direction": "horizontal", "otherCount": 2)", 5);
    // Index 2 ends the top row, at 225 + 250 = 475 and 817 - 50 = 767. Index 3 starts the next
    // row.
    EXPECT_THAT(CenterOf(*list.CellAt(2)), IsAt(475, 767));
    EXPECT_THAT(CenterOf(*list.CellAt(3)), IsAt(275, 667));
    EXPECT_EQ(list.GetIndex(4), 4);
    // Five entries end at index 4, so there is nowhere to jump to and the call says so.
    EXPECT_FALSE(list.JumpTo(5));

    list.SetDatas(std::vector<int>{});
    EXPECT_TRUE(Shown(list).empty());
}

TEST_F(RecyclingList, LeavesNoGapAtAMarginOrPastAnEnd) {
    auto& list = AddList(R"("direction": "vertical", "otherCount": 1, "firstOffset": 50)", 9);
    // Goes far down first, so the next position has to bring back cells that were already
    // recycled.
    list.ScrollTo(600);
    list.ScrollTo(220);
    // Cell n covers 50 + 100n to 150 + 100n. The view covers 220 to 520, which meets cells 1 to 4,
    // the first and last only in part.
    EXPECT_THAT(Shown(list), ElementsAre("1", "2", "3", "4"));
    // Pulled past the start, the view covers -120 to 180 and reaches just into cell 1.
    list.ScrollTo(-120);
    EXPECT_THAT(Shown(list), ElementsAre("0", "1"));

    list.ScrollTo(600);
    // The list is scrolled far beyond the end of the new, shorter data, and both entries must
    // still come into view.
    list.SetDatas(std::vector{7, 8});
    EXPECT_THAT(Shown(list), ElementsAre("7", "8"));
}

TEST_F(RecyclingList, ACarouselStepsRoundUnlessItIsHeld) {
    auto& list = AddList(R"("otherCount": 1, "autoCarousel": true, "lastOffset": 400)", 3);
    // Shifts the checks to just before each two-second step, when the previous move has settled.
    RunSeconds(1.9);
    for (const int index : {1, 2, 0}) {
        RunSeconds(2);
        EXPECT_EQ(list.CurrIndex, index);
        // Three cells have two gaps between them, so the positions are 0, 0.5 and 1.
        EXPECT_NEAR(list.NormalizedPosition().x, index / 2.0, 0.02);
    }
    Slide({500, 667}, {100, 667});
    // The pointer is still down after the slide. The wait is longer than a step, so the index
    // would change if holding did not stop the carousel.
    RunSeconds(3);
    EXPECT_EQ(list.CurrIndex, 0);
    ReleaseAt({100, 667});
    EXPECT_EQ(list.CurrIndex, 2);
}

using Widgets = OnBench;

TEST_F(Widgets, ASelectionListUnfoldsAndTakesAChoice) {
    Object& box = Add(R"({"Rect": {"size": [200, 50]}, "SelectionListComponent": {}, "children": [
        {"name": "title", "Text": {}}, {"name": "arrow"},
        {"name": "list", "Rect": {"size": 200, "at": [0, -150]},
         "SuperScaleView": {"direction": "vertical", "cell": 50, "otherCount": 1},
         "children": [{"name": "item", "Rect": {"size": [200, 50]},
                       "children": [{"name": "bg"}, {"name": "content", "Text": {}}]}]}]})");
    auto& selection = box.Require<SelectionListComponent>();
    auto& list = box.Child("list").Require<SuperScaleView>();
    // Set first, because filling the list selects its first entry at once, which reports "tea"
    // without a tap.
    selection.SelectHandle = [](const auto& entry) { journal.push_back(entry->Content); };
    // Empty data is accepted and selects nothing.
    selection.SetDatas<SelectionItemData>({});
    selection.SetDatas(
        std::vector{std::make_shared<SelectionItemData>("tea"), std::make_shared<SelectionItemData>("rice")});

    Tap(box);
    RunSeconds(0.3);
    EXPECT_EQ(box.Child("arrow").LocalScale().y, -1);
    Tap(*list.CellAt(1));
    EXPECT_THAT(Happened(), ElementsAre("tea", "rice"));
    EXPECT_EQ(TextOf(box, "title"), "rice");
    EXPECT_FALSE(list.Self().IsActive());
    // The list has folded, so its cells are inactive as a whole. Only a child's own flag still
    // tells which entry is marked.
    EXPECT_FALSE(list.CellAt(0)->Child("bg").IsActiveSelf());
    EXPECT_TRUE(list.CellAt(1)->Child("bg").IsActiveSelf());
}

TEST_F(Widgets, ABurstCallsBackOnceItsLastPieceIsHome) {
    auto& burst = Open("Bench_A").Self().Add<ItemBoomEffect>();
    int calls = 0;
    // With no pieces to wait for, the callback runs within the call.
    burst.Setup(Vec3(0), 2, 0, Vec3(0), 0, Vec3(0), [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    burst.Setup(Vec3(0), 2, 20, {5, 9, 0}, 2, {-5, 9, 0}, [&] { ++calls; });
    RunSeconds(0.5);
    ASSERT_NE(Scene::Find("Coin"), nullptr);
    // The 20 coins and 2 gems travel separately. The callback must wait for the last of them, so
    // no loose coin may be left when it runs.
    ASSERT_TRUE(RunUntil([&] { return calls > 1; }));
    EXPECT_EQ(Scene::Find("Coin"), nullptr);
    EXPECT_THAT(burst.Self().Child("Coin").Position(), IsAt(5, 9));
    EXPECT_THAT(burst.Self().Child("Gem").Position(), IsAt(-5, 9));
    // Gives a second, mistaken callback time to show up.
    RunSeconds(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(Widgets, AGearShiftsByClickAndByLongSwipe) {
    auto& gear =
        Add(R"({"Rect": {"size": [80, 300]}, "GearComponent": {}, "children": [{"name": "icon", "Rect": {}}]})")
            .Require<GearComponent>();
    std::vector<int> gears;
    gear.Init(3, [&](int index) { gears.push_back(index); });
    // The top edge is at 667 + 150 = 817. A tap 250 below it falls in the third of three 100-unit
    // steps, so the gear is 2 and the icon goes to -200.
    TapAt({375, 667 + 150 - 250});
    RunSeconds(0.3);
    EXPECT_THAT(gear.Element<Rect>("icon").AnchoredPosition(), IsAt(0, -200));

    // A swipe of 40 is too short and changes nothing, while one of 60 shifts by a single gear,
    // from 2 to 1. Both end just above the edge, outside the gear, so neither counts as a click.
    for (const float rise : {40.0f, 60.0f}) {
        PressAt({375, 667 + 150 - rise + 1});
        ReleaseAt({375, 667 + 150 + 1});
    }
    EXPECT_THAT(gears, ElementsAre(2, 1));
}

TEST_F(Widgets, ASettingSwitchStopsAtItsEnds) {
    Object& box = Add(R"({"SettingSwitchComponent": {}, "Rect": {}, "children": [{"name": "value", "Text": {}},
        {"name": "left", "Rect": {"size": 50, "at": [-99, 0]}}, {"name": "right", "Rect": {"size": 50, "at": [99, 0]}}]})");
    std::vector<int> states;
    box.Require<SettingSwitchComponent>().Init({"low", "high"}, [&](int state) { states.push_back(state); }, 0);
    for (const char* button : {"left", "right", "right"}) Tap(box.Child(button));
    // The first entry comes from Init(), the others from the taps. A tap at either end keeps the
    // state but still reports it.
    EXPECT_THAT(states, ElementsAre(0, 0, 1, 1));
    EXPECT_EQ(TextOf(box, "value"), "high");
}

TEST_F(Widgets, RowsAndHeadsShowTheirPlayer) {
    Object& row = Add(R"({"ResultRankListItemUI": {"activeBackground": "Kit/row_gold"}, "children": [
        {"name": "background", "Image": {}}, {"repeat": [{"id": "rank"}, {"id": "name"}, {"id": "score"}],
         "name": "${id}Txt", "Text": {}}]})");
    row.Require<ResultRankListItemUI>().Init(22, "Ann", 1500);
    row.Require<ResultRankListItemUI>().SetActiveBackground();
    // The rank gets its ordinal ending and the score is abbreviated. Joining the texts checks all
    // three at once.
    EXPECT_EQ(TextOf(row, "rankTxt") + TextOf(row, "nameTxt") + TextOf(row, "scoreTxt"), "22ndAnn1.5K");
    EXPECT_EQ(row.Child("background").Require<Image>().GetPicture(), Picture::Named("Kit/row_gold"));

    Object& slot = Add(R"({"MatchingHeadUI": {}, "children": [{"name": "hide", "children": [{"name": "load"}]},
        {"name": "show", "active": false, "children": [{"name": "me"}, {"name": "name", "Text": {}},
         {"name": "mask", "children": [{"name": "icon", "Image": {}}]}]}]})");
    RunSeconds(1.25);
    EXPECT_NEAR(slot.Child("hide/load").LocalAngles().z, -90, 7);
    slot.Require<MatchingHeadUI>().ShowInfo("Icon/person", "Bo", false);
    RunFrames();
    // Showing a player swaps the waiting half for the other one. The false passed above keeps the
    // mark "me" hidden within it.
    EXPECT_FALSE(slot.Child("hide").IsActive() || slot.Child("show/me").IsActive());
    EXPECT_EQ(slot.Child("show/mask/icon").Require<Image>().GetPicture(), Picture::Named("Icon/person"));
}

}  // namespace
}  // namespace ravlo
