// The online leaderboards, filled from a canned answer, and the consent that leads to them.
#include "ui/menu/online_boards.h"
#include "engine/ui/image.h"
#include "framework/widgets/super_scale_view.h"
#include "support/canned_boards.h"
#include "support/loopback_server.h"
#include "support/page_fixture.h"
#include "support/png_bytes.h"
#include "ui/menu/rank_dialogs.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

class OnlineBoards : public PageTest {
protected:
    void SetUp() override { BootToMenu(); }

    // With the scores 1000, 990, 980...
    static std::vector<RankeItemData> Rivals(int count) {
        // Best first, with ten points between neighbours, so row i has rank i + 1 and a test can
        // give the player the score of a chosen row.
        std::vector<RankeItemData> rows;
        for (int i = 0; i < count; ++i) rows.push_back({.uid = "rival" + std::to_string(i), .score = 1000 - 10 * i});
        return rows;
    }

    static const PictureRef& PictureOf(std::string_view path) { return Element(path).Require<Image>().GetPicture(); }
    // Pictures are compared by name, and the element must also be visible, since a hidden one
    // could still hold the right picture.
    static bool Shows(std::string_view path, std::string_view picture) {
        return IsShown(path) && PictureOf(path) == Picture::Named(picture);
    }
};

TEST(BoardNames, APlayerWithoutANameIsKnownByAPieceOfTheId) {
    EXPECT_EQ(BoardName({.uid = "0123456789", .userName = "云中鹤"}), "云中鹤");
    // From a ten-character id the name takes six characters starting at index 3. A seven-character
    // id is too short for that and gives its first six, and a three-character id is used whole.
    EXPECT_EQ(BoardName({.uid = "0123456789"}), "玩家_345678");
    // A user name that contains the generated prefix counts as no name and is replaced.
    EXPECT_EQ(BoardName({.uid = "0123456", .userName = "老玩家_7"}), "玩家_012345");
    EXPECT_EQ(BoardName({.uid = "abc"}), "玩家_abc");
}

TEST_F(OnlineBoards, ABoardThatArrivesFillsTheOpenPageWithMedalsAndTitles) {
    player.SetItem(PlayerInfoMode::DayLevelScore, 990);
    player.SetItem(PlayerInfoMode::EndlessScore, 990);
    Open(UINameEnum::Rank2);
    EXPECT_TRUE(IsShown("rank_loading"));
    EXPECT_FALSE(IsShown("my_Item"));

    auto rows = Rivals(5);
    // Row index 1 with 990 points is the player's, which makes the rank 2.
    rows[1].isSelf = true;
    LoadBoards(rows);
    RunSeconds(0.1f);
    EXPECT_FALSE(IsShown("rank_loading"));
    // Medals are numbered from 1 but titles from 0, so the third row has medal 3 and title 2. The
    // fourth row has neither.
    EXPECT_TRUE(Shows("rank_list/3/rankbg", "RankUI/ICN_Rank_3"));
    EXPECT_TRUE(Shows("rank_list/3/title", "Icon/Title/Day/2"));
    EXPECT_FALSE(IsShown("rank_list/4/rankbg") || IsShown("rank_list/4/title"));
    EXPECT_TRUE(Shows("my_Item/rankbg", "RankUI/ICN_Rank_2"));
    EXPECT_TRUE(Shows("my_Item/title", "Icon/Title/Day/1"));
    EXPECT_EQ(TextOf("my_Item/scoreTxt"), "990");

    Tap("rank_toplist/Endless");
    RunSeconds(0.1f);
    EXPECT_TRUE(Shows("rank_list/1/title", "Icon/Title/Endless/0"));
    // The endless board gives a title to its first row alone, so the player, still second, loses
    // the one held on the day board.
    EXPECT_FALSE(IsShown("rank_list/2/title") || IsShown("my_Item/title"));
    EXPECT_EQ(TextOf("my_Item/scoreLab"), "无尽");

    Tap("rank_toplist/Friend");
    EXPECT_TRUE(IsShown("rank_NoPrivacySetting"));
    EXPECT_FALSE(IsShown("my_Item"));
}

TEST_F(OnlineBoards, ThePlayerIsUnrankedInTheLastRowWithoutAScoreOrWithoutARecord) {
    struct Case {
        int ownRow, score;
    };
    Open(UINameEnum::Rank2);
    // Three ways to be unranked: the last of three rows despite a matching score of 980, the first
    // row with a score of 0, and no row at all, where the score of 7 must come from the save.
    for (const auto [ownRow, score] : {Case{2, 980}, {0, 0}, {-1, 7}}) {
        player.SetItem(PlayerInfoMode::DayLevelScore, score);
        auto rows = Rivals(3);
        if (ownRow >= 0) rows[ownRow].isSelf = true;
        LoadBoards(rows);
        EXPECT_TRUE(IsShown("my_Item/rank"));
        EXPECT_EQ(TextOf("my_Item/rank"), "未上榜");
        EXPECT_EQ(TextOf("my_Item/scoreTxt"), std::to_string(score));
        EXPECT_FALSE(IsShown("my_Item/rankbg") || IsShown("my_Item/title"));
    }
}

TEST_F(OnlineBoards, ALateAvatarSkipsTheRowsThatHaveBeenRecycled) {
    // An unusual size, by which the served avatar can be told from whatever picture a cell had
    // before.
    const Vec2 avatarSize(3, 2);
    const LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/avatar", [](const auto&, auto& response) { response.set_content(PngOfSize(3, 2), "image/png"); });
    });
    auto rows = Rivals(40);
    // Both rows ask for the same address. Row 0 scrolls away before the answer comes, while row 20
    // is in view when it does.
    rows[0].userIcon = rows[20].userIcon = server.Url("/avatar");
    Open(UINameEnum::Rank2);
    LoadBoards(rows);

    auto& list = Element("rank_list").Require<SuperScaleView>();
    const Object* firstRow = list.CellAt(0);
    // Moves half way down while the avatar is still under way, so the cell that showed row 0 gets
    // another row.
    list.ScrollTo(list.MaxDistance() / 2);
    // Cells are named by rank, so index 20 is found under 21.
    ASSERT_TRUE(RunUntilAnswered([&] { return PictureOf("rank_list/21/hand")->Size() == avatarSize; }));
    // These two make the last check meaningful: the old cell must still be in use, and for a row
    // other than the one that rightly gets the avatar.
    ASSERT_TRUE(firstRow->IsActive());
    ASSERT_NE(firstRow, list.CellAt(20));
    EXPECT_NE(PictureOf("rank_list/" + firstRow->Name() + "/hand")->Size(), avatarSize);
}

TEST_F(OnlineBoards, OnlyConsentPaysButEveryAnswerLeadsToTheBoardAskedFor) {
    ServeBoards(BoardAnswer(Rivals(3)));
    // The refusal comes first, so that its 0 coins are read before the consent pays 1000.
    for (const bool granted : {false, true}) {
        Open(UINameEnum::RankConfirmUI, {RankPageEnum::Bounty});
        // Calls the page's callback directly with the answer that the host's consent button would
        // bring.
        Element("rr_box").Parent()->Require<RankConfirmUICtr>().BounceResultCb(granted);
        AwaitPage(UINameEnum::Rank2);
        EXPECT_FALSE(IsOpen(UINameEnum::RankConfirmUI));
        EXPECT_TRUE(Shows("rank_toplist/Bounty/btn", "Rank2UI/selectbtn"));
        // After a refusal the page opens on the requested tab but keeps its loading sign; with
        // consent the served board replaces it.
        EXPECT_EQ(IsShown("rank_loading"), !granted);
        EXPECT_EQ(TextOf("main_coin/amountTxt"), granted ? "1K" : "0");
        Tap("rank_closeBtn");
    }
}

TEST(RankConsent, TheHostsButtonStartsAtOurButtonsTopLeftCornerAndIsAFifthLarger) {
    const NativeButton button = RankConfirmUICtr::NativeButtonOver({300, 900}, {100, 50}, {750, 1334});
    // The button is given by its centre with y upwards, the host's by its top left corner with y
    // downwards: x = 300 - 50 = 250 and y = 1334 - (900 + 25) = 409. The extra fifth, 100 to 120
    // and 50 to 60, extends to the right and downwards.
    EXPECT_EQ(std::tuple(button.x, button.y, button.width, button.height), std::tuple(250, 409, 120, 60));
}

}  // namespace
}  // namespace ravlo
