/*
 * Checks how tables are loaded, indexed and reported when faulty. Init() only starts a load, and
 * rows can be read after a frame has run; until then a table reads as empty. Misuse by the caller
 * throws at once, while a fault in the data is logged on the later frame and ends the program.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/platform/device.h"
#include "framework/tables/rows.h"
#include "support/log_watch.h"
#include "support/tables.h"

namespace ravlo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(DataBase, IndexesRowsByIdTypeAndName) {
    constexpr std::string_view Table = "Test/Sound";
    CityData::Init({}, Table);
    EXPECT_TRUE(CityData::GetAllData(Table).empty());
    test::RunFrames();

    EXPECT_EQ(CityData::GetAllData(Table).size(), 3);
    EXPECT_EQ(CityData::GetDataById(1, Table).Exp, 9);
    EXPECT_EQ(CityData::GetDataByName("second", Table).Exp, 0);
    EXPECT_THAT(CityData::GetAllTypes(Table), ElementsAre("B", "A"));
    // The id 1 occurs twice in this type. The type index keeps both entries, while the lookup by
    // id gives a single row.
    EXPECT_THAT(CityData::GetIdsByType("B", Table), ElementsAre(1, 1));
    // An unknown type is an empty list, but an unknown id throws.
    EXPECT_TRUE(CityData::GetDataByType("C", Table).empty());
    EXPECT_THROW(CityData::GetDataById(3, Table), engine::Error);
    EXPECT_THROW(CityData::Init({}, Table), engine::Error);

    CityData::Clear(Table);
    EXPECT_TRUE(CityData::GetAllData(Table).empty());
    EXPECT_THROW(CityData::Clear(Table), engine::Error);
}

TEST(DataBase, AFaultyTableEndsTheProgramAndSaysWhere) {
    const test::LogWatch log;
    // The callbacks stand for success, so they must not run for either table.
    CityData::Init([] { FAIL(); }, "Test/Nameless");
    TitleData::Init([] { FAIL(); }, "Test/Missing");
    test::RunFrames();

    EXPECT_THAT(log.Lines(),
                ElementsAre(AllOf(HasSubstr("Test/Nameless"), HasSubstr("row 2: Name")), HasSubstr("Test/Missing")));
    EXPECT_EQ(engine::Device::QuitStatus(), 1);
    EXPECT_TRUE(CityData::GetAllData("Test/Nameless").empty());
}

TEST(DataManager, SignalsOnceWhenAllTablesAreIn) {
    int signals = 0;
    // Subscribed before Init() so that the signal cannot be missed.
    DataManager::CompleteHandler.Subscribe(engine::Owner::Process(), [&] {
        ++signals;
        EXPECT_FALSE(WorldRankingRewardData::GetAllData().empty());
    });
    DataManager::Init();
    // More frames than a single load needs, so a repeated signal would be counted.
    test::RunFrames(5);
    EXPECT_EQ(signals, 1);
}

}  // namespace
}  // namespace ravlo
