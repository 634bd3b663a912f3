/*
 * Tests the saved modes that sit on top of Prefs: how values are named, limited, parsed and reset
 * with time. Each mode reads and writes text or numbers under a key made of its class name and the
 * item's name, so the tests can plant damaged values in Prefs and look at what was stored. A
 * simulated clock moves the time limits, and an installed host stands in for remote storage.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/clock.h"
#include "engine/platform/prefs.h"
#include "framework/saves/gift_modes.h"
#include "framework/saves/period_record.h"
#include "framework/saves/reward_modes.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/tables/rows.h"
#include "framework/util/host.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

namespace Prefs = engine::Prefs;
using testing::ElementsAre;
using testing::Pair;

void SetClock(DateTime now) { engine::Clock::Simulate(now.Stamp()); }

TEST(SavedNumbers, StayWithinTheirRange) {
    PlayerInfoMode player;
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Level), 1);
    EXPECT_EQ(player.AddItem(PlayerInfoMode::Coin, 800), 800);
    EXPECT_EQ(Prefs::GetInt("PlayerInfoModeCoin"), 800);

    // Written past the player object, which must pick it up on the next read: values are not
    // cached in the mode.
    Prefs::SetInt("PlayerInfoModeLevel", -7);
    Prefs::SetInt("PlayerInfoModeCoin", INT_MAX);
    Prefs::SetText("PlayerInfoModeGem", "many");
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Level), 1);
    // INT_MAX + INT_MAX does not fit an int, so the sum has to be limited without overflowing.
    EXPECT_EQ(player.AddItem(PlayerInfoMode::Coin, INT_MAX), PlayerInfoMode::Coin.max);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Gem), 0);
}

TEST(SavedNumbers, WrittenAsDecimalTextOrWholeRealsReadAsThemWithinTheirRange) {
    const test::TempFolder folder;
    const test::LogWatch log;
    // Mixes numbers kept as text, whole reals, a value below the minimum, one above the maximum
    // and one too large for a double. Only the last, which reads as 0, and the x in the list draw
    // a warning of their own.
    const std::string saved = R"({"PlayerInfoModeCoin": "12346", "PlayerInfoModeGem": 12346.0,
        "PlayerInfoModeLevel": "-7", "PlayerInfoModeSpeed": 100000.0, "PlayerInfoModeScore": 1e400,
        "PlayerInfoModeNewGiftGet": "1", "MileageInfoModeFreeReward": "3;x;5", "ShopInfoModeUnLockSkin": "304;305;308"})";
    folder.Write("save.json", saved);
    Prefs::Open(folder.Path());
    PlayerInfoMode player;
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Coin), 12346);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Gem), 12346);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Level), 1);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Speed), PlayerInfoMode::Speed.max);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::Score), 0);
    EXPECT_EQ(player.GetItem(PlayerInfoMode::NewGiftGet), "1");
    // The text is a list and not a number, so it must come through the number handling unchanged.
    EXPECT_THAT(ShopInfoMode().GetUnLockSkin(), ElementsAre(304, 305, 308));
    EXPECT_THAT(MileageInfoMode().GetIndex("Free"), ElementsAre(3, 5));
    EXPECT_EQ(player.AddItem(PlayerInfoMode::Coin, 1), 12347);
    test::RunFrames();

    const std::string file = folder.Path() + "/save.json";
    EXPECT_EQ(log.Count("\"PlayerInfoModeScore\" in " + file), 1);
    EXPECT_EQ(log.Count("\"MileageInfoModeFreeReward\" in " + file + ": ignoring \"x\""), 1);
    EXPECT_EQ(log.Lines().size(), 3);
    // The file is kept byte for byte under another name, so nothing the reader ignored is lost
    // when the save is rewritten.
    EXPECT_EQ(folder.Read("save.json.damaged-1"), saved);
    Prefs::Open(folder.Path());
    EXPECT_EQ(Prefs::GetInt("PlayerInfoModeCoin"), 12347);
    EXPECT_EQ(Prefs::GetText("ShopInfoModeUnLockSkin"), "304;305;308");
    Prefs::Close();
}

TEST(SavedTexts, ThatDoNotParseReadAsTheirDefaultWithOneWarning) {
    test::LoadTables();
    const test::LogWatch log;
    Prefs::SetText("GiftModeGiftTime", "noon");
    Prefs::SetText("WelfareCenterModeShareTime", "9223372036854775807");
    // The empty entry, the x and the number too large for an int are skipped, which leaves 304 and
    // 307.
    Prefs::SetText("ShopInfoModeSkin", "304;;x;99999999999;307");
    // Entries without two numbers are skipped, and a repeated id keeps its last value, so 4 maps
    // to 3.
    Prefs::SetText("ShopInfoModeSkinVideo", "4:2;9;5:x;4:3");
    // An index past the end of the list falls back to the first skin.
    Prefs::SetInt("ShopInfoModeSkinIndex", 12345);

    // Each read uses a new object, yet five bad values give five warnings and not ten, so what was
    // already reported is remembered outside the modes.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(GiftMode().GetGiftOutTime(), TimeSpan{});
        EXPECT_EQ(WelfareCenterMode().GetItem(WelfareCenterMode::ShareTime), NoTimeStamp);
        EXPECT_THAT(ShopInfoMode().GetSkin(), ElementsAre(304, 307));
        EXPECT_THAT(ShopInfoMode().GetSkinVideo(), ElementsAre(Pair(4, 3)));
        EXPECT_EQ(ShopInfoMode().CurrentSkin(), 304);
    }
    EXPECT_EQ(log.Lines().size(), 5);
}

TEST(SavedLists, KeepTheirStoredForm) {
    test::LoadTables();
    ShopInfoMode shop;
    shop.AddSkin(304);
    // Skin 304 is owned by default, so adding it writes nothing. It is written out with the first
    // real addition.
    EXPECT_FALSE(Prefs::Has("ShopInfoModeSkin"));
    shop.AddSkin(310);
    EXPECT_EQ(Prefs::GetText("ShopInfoModeSkin"), "304;310");

    shop.SetIdSkinVideo(305, 1);
    shop.SetIdSkinVideo(309, 2);
    EXPECT_EQ(Prefs::GetText("ShopInfoModeSkinVideo"), "305:1;309:2");
    EXPECT_EQ(shop.GetIdSkinVideo(306), 0);

    MileageInfoMode milestones;
    // Repeats are kept as they come, and the unknown kind touches neither list.
    for (const std::string_view kind : {"Free", "Free", "Other"}) milestones.SetIndex(kind, 3);
    EXPECT_EQ(Prefs::GetText("MileageInfoModeFreeReward"), "3;3");
    EXPECT_TRUE(milestones.GetIndex("Video").empty());
}

TEST(SkinOffers, ComeInUnlockOrderUntilNoneIsLeft) {
    test::LoadTables();
    ShopInfoMode shop;
    std::vector<int> order;
    // The limit of 100 ends the loop if a skin is offered again and again.
    for (int id = 0; (id = shop.GetUnLockSkinId()) != ShopInfoMode::NoSkin && order.size() < 100;) {
        EXPECT_EQ(SnackSkinData::GetDataById(id).BuyType, "GemVideo");
        order.push_back(SnackSkinData::GetDataById(id).Unlockindex);
        // Owning a skin and marking it as unlocked must each take it off the offers, so the loop
        // alternates between them.
        order.size() % 2 == 0 ? shop.AddSkin(id) : shop.SetUnLockSkin(id);
    }
    EXPECT_THAT(order.size(), testing::AllOf(testing::Gt(1), testing::Lt(100)));
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST(Gifts, LastSixHoursAndStartAgainEachDay) {
    GiftMode gift;
    SetClock({2026, 1, 5, 12});
    EXPECT_FALSE(gift.CheckGiftOutTime());
    EXPECT_TRUE(gift.CheckGiftTime());
    gift.UseGiftCount();
    // With no gifts in stock, using one changes nothing.
    EXPECT_EQ(gift.GetItem(GiftMode::CurUseGiftCount), 0);
    gift.AddGiftCount(3);
    // A braced list is evaluated from left to right, which the expected 1, 2, 2 relies on. The
    // count stops at 2.
    EXPECT_THAT((std::vector{gift.AddGiftGetMaxCount(), gift.AddGiftGetMaxCount(), gift.AddGiftGetMaxCount()}),
                ElementsAre(1, 2, 2));
    EXPECT_EQ(CoinGiftMode().AddGiftGetMaxCount(), 1);

    SetClock({2026, 1, 5, 13});
    // Six hours from noon leave five at 13:00, which is 18000 seconds.
    EXPECT_EQ(gift.GetGiftOutTime().TotalSeconds(), 5 * 3600);
    SetClock({2026, 1, 5, 18});
    EXPECT_FALSE(gift.CheckGiftOutTime());
    EXPECT_FALSE(gift.CheckGiftTime());

    SetClock({2026, 1, 6});
    // Midnight is enough for a new start; the stock and the daily count begin again.
    EXPECT_TRUE(gift.CheckGiftTime());
    EXPECT_EQ(gift.GetItem(GiftMode::GiftCount), 0);
    EXPECT_EQ(gift.AddGiftGetMaxCount(), 1);
}

TEST(PeriodRecords, EndWithTheirDayWeekOrMonth) {
    const struct {
        PeriodRecord record;
        // The first moment of the next period. From a Wednesday, the week ends as Monday the 12th
        // begins.
        DateTime end;
    } cases[] = {
        {records::DayLevel, {2026, 1, 8}}, {records::Endless, {2026, 1, 12}}, {records::MonthLevel, {2026, 2, 1}}};

    for (const auto& [record, end] : cases) {
        SCOPED_TRACE(record.value.name);
        SetClock({2026, 1, 7, 12});
        EXPECT_EQ(record.KeepBest(80), 80);
        // Just before the end the 80 still stands against 30; at the end it is forgotten and 30
        // becomes the best.
        SetClock(DateTime(end.Stamp() - 1));
        EXPECT_EQ(record.KeepBest(30), 80);
        SetClock(end);
        EXPECT_EQ(record.KeepBest(30), 30);
        EXPECT_EQ(record.Add(5), 35);
    }
}

TEST(RemoteModel, PrefersAndMirrorsTheHostsStorage) {
    // Static because a local class cannot use the automatic variables of its function.
    static std::map<std::string, std::string> storage{{"PlayerInfoModeCoin", "70"}};
    struct StoringHost : Host {
        std::string GetStorage(std::string_view key) override { return storage[std::string(key)]; }
        void SetStorage(std::string_view key, std::string_view text) override { storage[std::string(key)] = text; }
    };
    Host::Install(std::make_unique<StoringHost>());

    PlayerInfoMode player;
    player.SetItem(PlayerInfoMode::Coin, 5);
    // Set after the 5 was stored, which therefore stays local. The host's 70 wins over it, giving
    // 71; had the 5 reached the host, the sum would be 6.
    player.Remote = true;
    EXPECT_EQ(player.AddItem(PlayerInfoMode::Coin, 1), 71);
    EXPECT_EQ(storage["PlayerInfoModeCoin"], "71");
    // A fresh mode without the flag also reads 71, so the result was written to the local save
    // too.
    EXPECT_EQ(PlayerInfoMode().GetItem(PlayerInfoMode::Coin), 71);
}

}  // namespace
}  // namespace ravlo
