/*
 * Checks the helper functions for numbers, dates, files, collisions and model changes, mostly by
 * comparing results with fixed expectations. The date helpers that ask for the current time read
 * the engine's clock, so tests set it with Clock::Simulate() first. The collision helpers move the
 * object they are given, which means that each step in that test starts from the position the step
 * before has left.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/physics/trigger_box.h"
#include "engine/scene/scene.h"
#include "framework/components.h"
#include "framework/scenes/prop_item.h"
#include "framework/util/collision_tool.h"
#include "framework/util/tool.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

using namespace engine;

// Spells out the list type, which a range-for cannot deduce from nested braces.
template <class Input>
using Cases = std::initializer_list<std::pair<Input, std::string_view>>;

// The value is rounded before its unit is chosen: 999'950 would round to 1000.0K and so becomes
// 1M. Exact ties go to the even digit, which makes 1250 read 1.2K and 1350 read 1.4K, while 1251
// is past the tie and gives 1.3K. Above millions there is no further unit.
TEST(Tool, AbbreviatesThousandsAndMillions) {
    for (const auto& [number, text] : Cases<int>{{-5, "-5"},
                                                 {999, "999"},
                                                 {2000, "2K"},
                                                 {1250, "1.2K"},
                                                 {1350, "1.4K"},
                                                 {1251, "1.3K"},
                                                 {12'345, "12.3K"},
                                                 {999'949, "999.9K"},
                                                 {999'950, "1M"},
                                                 {999'999, "1M"},
                                                 {1'000'000, "1M"},
                                                 {2'147'483'647, "2147.5M"}}) {
        EXPECT_EQ(Tool::GetNumberAbbreviation(number, 1), text);
    }
    EXPECT_EQ(Tool::GetNumberAbbreviation(2500, 0), "2K");
    // The digit count is an upper limit, since trailing zeros are dropped.
    EXPECT_EQ(Tool::GetNumberAbbreviation(1234, 5), "1.234K");
    EXPECT_EQ(Tool::GetNumberAbbreviation(999'499, 0), "999K");
    EXPECT_EQ(Tool::GetNumberAbbreviation(999'500, 0), "1M");
}

TEST(Tool, SpellsNumbers) {
    // 113 takes "th" although it ends in 3, as the teens do in every hundred. A negative number
    // gets "th" too.
    for (const auto& [number, suffix] :
         Cases<int>{{0, "th"}, {21, "st"}, {22, "nd"}, {3, "rd"}, {113, "th"}, {-1, "th"}}) {
        EXPECT_EQ(Tool::GetNumberSuffix(number), suffix) << number;
    }
    // Numbers outside the supported range, such as 15 and -1, give the word for none.
    for (const auto& [number, text] : Cases<int>{{0, "零"}, {10, "十"}, {14, "十四"}, {15, "无"}, {-1, "无"}}) {
        EXPECT_EQ(Tool::IntToString(number), text);
    }
    // Digits are grouped by ten thousand, and a skipped place is read as one zero: 120'034 is
    // twelve ten-thousands, zero, thirty-four. 100'000'001 repeats the ten-thousand sign, as ten
    // thousand times ten thousand and one.
    for (const auto& [number, text] :
         Cases<int>{{110, "一百一十"}, {1005, "一千零五"}, {120'034, "十二万零三十四"}, {100'000'001, "一万万零一"}}) {
        EXPECT_EQ(Tool::ConvertToChineseNumber(number), text);
    }
    // 3675 seconds are 1 hour, 1 minute and 15 seconds. The minute form drops the hour.
    EXPECT_EQ(Tool::SecondToStringMinute(3675), "01:15");
    EXPECT_EQ(Tool::SecondToString(3675), "01:01:15");
}

TEST(Tool, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 8);
    EXPECT_EQ(Tool::DateToString(Tool::TimeStampToDateTime(1698613200016)), "2023-10-29");
    // The marker for a missing time lies just before the epoch, so it is shown as the last day of
    // 1969.
    EXPECT_EQ(Tool::DateToString(DateTime(NoTimeStamp)), "1969-12-31");
    EXPECT_EQ(Tool::GetDateTimeMonthLastDay({2024, 2, 3}), DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(Tool::GetDateTimeMonthLastDay({2025, 12, 31}), DateTime(2025, 12, 31, 23, 59, 59));
    // 29 February 2024 is a Thursday, so the week ends on 3 March, with the hour kept. A Sunday is
    // the end of its own week.
    EXPECT_EQ(Tool::GetDateTimeWeekLastDaySun(leapDay), DateTime(2024, 3, 3, 8));
    EXPECT_EQ(Tool::GetDateTimeWeekLastDaySun({2024, 3, 3}), DateTime(2024, 3, 3));

    // One second into a new day and month, so a stamp from the day before already counts as past.
    Clock::Simulate(DateTime(2024, 3, 1, 0, 0, 1).Stamp());
    EXPECT_TRUE(Tool::CheckNextMonthTime(leapDay.Stamp()));
    EXPECT_TRUE(Tool::CheckNextDayTime(NoTimeStamp));
    EXPECT_FALSE(Tool::CheckNextDayTime(DateTime(2024, 3, 1).Stamp()));
    // A stamp from a later day does not count as a new day.
    EXPECT_FALSE(Tool::CheckNextDayTime(DateTime(2024, 3, 9).Stamp()));
}

TEST(Tool, TheWeekBeginsByTheDevicesClock) {
    // In this notation the sign is reversed: -8 means eight hours ahead of UTC. 20:00 on Sunday is
    // therefore 04:00 on Monday, and the week has already begun.
    setenv("TZ", "EAST-8", 1);
    // Makes the C library take up the changed variable.
    tzset();
    Clock::Simulate(DateTime(2026, 1, 4, 20).Stamp());  // still Sunday in UTC
    EXPECT_EQ(Tool::GetDateTimeWeekFirstDayMon(), DateTime(2026, 1, 5, 4));
}

TEST(Tool, WritesAndReadsFiles) {
    const test::TempFolder folder;
    const std::string path = folder.Path() + "/new/";
    EXPECT_THROW(Tool::ReadJson(path + "a.json"), std::runtime_error);
    // The folder "new" does not exist yet and is created on the way. The second call replaces the
    // content instead of adding to it.
    Tool::CreateFile(path, "a.json", "[1, 2, 3]");
    Tool::CreateFile(path, "a.json", "[]");
    EXPECT_EQ(Tool::ReadJson(path + "a.json"), "[]\n");
}

TEST(CollisionTool, TestsAndPushesInTheGroundPlane) {
    auto& box = Object::Create("house").Add<TriggerBox>(Vec3(0), Vec3(4));
    Object& head = Object::Create("head");
    // The box reaches 2 units from its centre and its edge counts as inside. The height of 50 is
    // ignored.
    EXPECT_TRUE(CollisionTool::IsPointInHorizontalPlane({2, 50, -2}, Vec3(0), Vec3(4)));
    EXPECT_FALSE(CollisionTool::IsPointInHorizontalPlane({2.01f, 0, 0}, Vec3(0), Vec3(4)));
    // These boxes share only the face at x = 1, and touching is not overlapping.
    EXPECT_FALSE(CollisionTool::IntersectsInHorizontalPlane({Vec3(0), Vec3(1)}, {Vec3(1, 0, 0), Vec3(2)}));

    head.SetPosition({15, 0, 0});
    CollisionTool::MyCheckAndCorrectPointBoxCollision(head, {10, 0, 0}, box);
    EXPECT_EQ(head.Position(), Vec3(10.5f, 0, 0));
    CollisionTool::MyCheckAndCorrectPointBoxCollision(head, {10, 0, 0}, box);
    EXPECT_EQ(head.Position(), Vec3(10.5f, 0, 0));

    EXPECT_TRUE(CollisionTool::CollisionCorrectionBoxByPoint(head, {10, 0, 0}, box));
    // The head is pushed to the edge, half the box's width from the point: 10 + 2 = 12. There it
    // no longer counts as inside, so the next call answers false.
    EXPECT_EQ(head.Position(), Vec3(12, 0, 0));
    EXPECT_FALSE(CollisionTool::CollisionCorrectionBoxByPoint(head, {10, 0, 0}, box));

    head.SetPosition({0.5f, 0, -2.5f});
    const auto& snout = head.Add<TriggerBox>(Vec3(0), Vec3(2));
    EXPECT_TRUE(CollisionTool::CollisionCorrectionBoxByBox(head, box.Self(), snout, box));
    // The push takes the shortest way out. The head's box reaches 1 unit and the house 2, so they
    // part at z = -3, a move of 0.5, where leaving along x would take 2.5.
    EXPECT_EQ(head.Position(), Vec3(0.5f, 0, -3));

    // A wall that is long in x, turned to lie along z.
    EXPECT_TRUE(CollisionTool::CheckAndCorrectPointBoxCollision(head, box, Vec3(0), {10, 1, 2}, FromEuler({0, 90, 0})));
    // Once turned, the wall spans 1 unit to each side in x and 5 in z. The head at x = 0.5 leaves
    // through the nearer face at x = 1, and the tolerance covers rounding in the rotation.
    EXPECT_NEAR(glm::distance(head.Position(), Vec3(1, 0, -3)), 0, 1e-4f);
}

TEST(Tool, ChangesModelsOnlyOfObjectsThatAreStillThere) {
    RegisterFrameworkComponents();
    Object& stand = Object::Create("stand");
    Object& gone = Object::Create("gone");
    Object::Create("old", &stand);
    stand.SetPosition({5, 0, 0});
    EXPECT_EQ(Tool::GetModSize(stand), Vec3(0));

    Tool::ChangeMode({gone, stand}, "Magnet");
    // Destroyed while its model is still loading. The load must neither touch it nor hold up the
    // other object in the list.
    gone.Destroy();
    test::RunFrames(3);

    // The new model takes the place of the old child instead of joining it.
    ASSERT_EQ(stand.ChildCount(), 1);
    EXPECT_EQ(Tool::FindObjectByName("old", stand), nullptr);
    EXPECT_EQ(stand.Child(0).Position(), stand.Position());
    EXPECT_GT(Tool::GetModSize(stand).x, 0);
    stand.DestroyNow();
    // No prop is left anywhere: the stand took its model along, and none was made for the
    // destroyed object.
    EXPECT_EQ(Scene::FindComponent<PropItem>(), nullptr);
}

}  // namespace
}  // namespace ravlo
