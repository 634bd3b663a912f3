/*
 * Checks how a finished match turns into records, coins and gems, first in ScoreBook alone and
 * then through the result pages. A page receives a ranking, shows rows with the player among them,
 * books the score under its mode and passes the reward on, in some modes by way of a reward page.
 * Scores() reads eight saved records in a fixed order, so one list shows both what a mode changed
 * and what it left alone. The period tests move the clock forward step by step, and each expected
 * list builds on the one before.
 */
#include <algorithm>

#include "engine/core/clock.h"
#include "support/canned_boards.h"
#include "support/page_fixture.h"
#include "ui/match/score_book.h"

namespace ravlo {
namespace {

using namespace test;
using testing::ElementsAre;
using Saved = PlayerInfoMode;

// `count` snakes called "a", "b" and so on; the player is at `place`, from 1.
std::vector<GameRoleInfo> Ranking(int count, int place, int level) {
    std::vector<GameRoleInfo> ranking;
    for (int i = 0; i < count; ++i) ranking.push_back({.Level = 10, .NickName = {static_cast<char>('a' + i)}});
    // The player replaces the snake at that place, so the count stays the same and that letter is
    // missing: in Ranking(12, 8, 7) it is "h". The place must lie between 1 and the count, as it
    // indexes the list directly.
    ranking[place - 1] = {.IsPlayer = true, .Kill = 3, .Level = level, .NickName = "Player", .SkinIndex = 305};
    return ranking;
}

// The classic sum, the day's, month's and all-time best, the kills, then endless, bounty and city.
std::vector<int> Scores() {
    std::vector<int> scores;
    for (const IntKey& key : {Saved::Score, Saved::DayLevelScore, Saved::LevelScore, Saved::FriendScore,
                              Saved::KillScore, Saved::EndlessScore, Saved::BountyScore, Saved::CityScore}) {
        scores.push_back(Saved().GetItem(key));
    }
    return scores;
}

TEST(ScoreBook, CoinsFillTheBandOfTheLevel) {
    const struct {
        int firstLevel, lastLevel, least, most;
    } bands[] = {{-1, 0, 0, 0},          {1, 99, 550, 1299},      {100, 399, 1300, 2499},   {400, 599, 3000, 4999},
                 {600, 799, 5000, 5999}, {800, 1199, 6000, 6999}, {1200, 1799, 7000, 7999}, {1800, 99999, 8000, 9999}};
    for (const auto& band : bands) {
        // The bands adjoin, so testing the first and last level of each covers every boundary
        // between them.
        for (const int level : {band.firstLevel, band.lastLevel}) {
            // The coins are drawn at random, so the ends of a band are found by drawing often. The
            // widest bands hold 2000 values; with even draws, the chance that 50,000 of them miss
            // a given end is about e to the power of -25.
            std::vector<int> draws(50'000);
            std::ranges::generate(draws, [=] { return ScoreBook::GetCoin(level); });
            EXPECT_EQ(std::ranges::min(draws), band.least) << level;
            EXPECT_EQ(std::ranges::max(draws), band.most) << level;
        }
    }
}

TEST(ScoreBook, EachRecordIsABestOrASumWithinItsOwnPeriod) {
    const auto playEveryMode = [](DateTime when, int level) {
        engine::Clock::Simulate(when.Stamp());
        // Books the same result in all five modes. The kills still rise by just 2 a round, because
        // only the classic mode counts them.
        for (int mode = 0; mode < 5; ++mode) ScoreBook::Book(GameMode(mode), {.Kill = 2, .Level = level});
    };
    playEveryMode({2026, 1, 7, 12}, 80);
    playEveryMode({2026, 1, 7, 23}, 7);
    // The second round adds 7 to the sums but cannot beat the bests of 80. Bounty adds 280 for
    // level 80 and 24 for level 7, which makes 304.
    EXPECT_THAT(Scores(), ElementsAre(87, 80, 80, 80, 4, 80, 304, 87));
    playEveryMode({2026, 1, 11, 23}, 10);  // Sunday
    // A new day resets the day's best to 10. The week goes on, so bounty grows by 35 to 339 and
    // city by 10 to 97.
    EXPECT_THAT(Scores(), ElementsAre(97, 10, 80, 80, 6, 80, 339, 97));
    playEveryMode({2026, 1, 12, 0, 5}, 20);
    // Five minutes into Monday, endless, bounty and city start afresh, while the month's best and
    // the kills carry on.
    EXPECT_THAT(Scores(), ElementsAre(117, 20, 80, 80, 8, 20, 70, 20));
    playEveryMode({2026, 2, 1}, 30);
    // The new month resets its best and the kills. The sum and the all-time best have no period
    // and remain.
    EXPECT_THAT(Scores(), ElementsAre(147, 30, 30, 80, 2, 30, 105, 30));
}

class ResultPages : public PageTest {
protected:
    ResultPages() { BootToMenu(); }

    static std::vector<std::string> Column(std::string_view list, std::string_view cell) {
        std::vector<std::string> texts;
        for (engine::Object* row : Element(list).Children()) {
            // Spare rows stay in the list as inactive children, so they are skipped here.
            if (row->IsActive()) texts.push_back(ElementsOf(*row).Element<engine::Text>(cell).Content());
        }
        return texts;
    }

    // The menu is open beneath these pages, so it is given time to go before it is awaited.
    static void AwaitNewMenu() {
        RunSeconds(1);
        AwaitPage(UINameEnum::Main);
    }
};

TEST_F(ResultPages, ThePlayerAlwaysHasARowAndSpareRowsAreHidden) {
    Open(UINameEnum::Result2UI, {GameMode::Bounty, Ranking(12, 8, 7), GameResultReason::TimeOut});
    EXPECT_EQ(TextOf("rs_rank"), "第8名");
    // The page has six rows. The player, in eighth place, takes the last of them in place of "f"
    // and keeps their true rank.
    EXPECT_THAT(Column("rs_content", "name"), ElementsAre("a", "b", "c", "d", "e", "您"));
    EXPECT_EQ(Column("rs_content", "rank").back(), "8");
    EXPECT_THAT(Column("rs_content", "coin"), ElementsAre("+35", "+35", "+35", "+35", "+35", "+24"));
    EXPECT_FALSE(IsShown("confetti"));

    LoadBoards({{.uid = "me", .score = 1, .isSelf = true, .userName = "Ann"}});
    Open(UINameEnum::Result2UI, {GameMode::Bimbal, Ranking(2, 1, 7), GameResultReason::BeEat});
    // Once the board has supplied a name for the player, the row shows it instead of "您". With two
    // snakes the other four rows are hidden.
    EXPECT_THAT(Column("rs_content", "name"), ElementsAre("Ann", "b"));
    EXPECT_TRUE(IsShown("confetti"));

    Open(UINameEnum::CityResultUI, {Ranking(12, 9, 7), GameResultReason::TimeOut});
    // This list has eight rows, so the ninth place follows directly on the seventh.
    EXPECT_THAT(Column("result_rankList", "rankTxt"),
                ElementsAre("1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "9th"));
    EXPECT_TRUE(Element("result_rankList").Children().back()->FindDescendant("background1")->IsActive());
}

TEST_F(ResultPages, ThePurseGetsWhatThePlayersRowShowed) {
    const struct {
        GameMode mode;
        GameResultReason reason;
        std::string_view rewardPage;
        int gems;
    } roads[] = {{GameMode::Classic, GameResultReason::TimeOut, UINameEnum::Reward, 1},
                 {GameMode::Classic, GameResultReason::BeEat, UINameEnum::Reward, 0},
                 {GameMode::Endless, GameResultReason::BeEat, UINameEnum::EndlessRewardUI, 0},
                 {GameMode::Bimbal, GameResultReason::TimeOut, UINameEnum::EndlessRewardUI, 0},
                 {GameMode::Bounty, GameResultReason::TimeOut, "", 0},
                 {GameMode::City, GameResultReason::TimeOut, "", 0}};
    for (const auto& road : roads) {
        SCOPED_TRACE(&road - roads);
        player.SetItem(Saved::Coin, 0);
        player.SetItem(Saved::Gem, 0);
        Open(UINameEnum::Result2UI, {road.mode, Ranking(12, 1, 37), road.reason});
        // The classic coins are random, so the amount to expect is read from the page. The player
        // is first, so the first row is theirs, and stoi accepts the leading plus sign.
        const int shown = std::stoi(TextOf("rs_content/coin"));
        Tap("rs_nextBtn");
        // Bounty and city have no reward page and go straight to the menu.
        if (!road.rewardPage.empty()) {
            AwaitPage(road.rewardPage);
            RunSeconds(0.5);
            // Nothing may be paid while the reward page is still up; the coins arrive when it is
            // left.
            EXPECT_EQ(Coins(), 0);
            Tap("reward_cancelBtn");
        }
        AwaitNewMenu();
        EXPECT_EQ(Coins(), shown);
        EXPECT_EQ(player.GetItem(Saved::Gem), road.gems);
    }
    // Two classic matches make 74 and six kills, and level 37 in bounty makes 129. The Bimbal
    // match adds to none of these, and no match is booked twice.
    EXPECT_THAT(Scores(), ElementsAre(74, 37, 37, 37, 6, 37, 129, 37));
}

TEST_F(ResultPages, TheListPagesBookTheirModeAndLeadToTheirReward) {
    const struct {
        std::string_view page, headline, rewardPage;
        int least, most;
    } roads[] = {{UINameEnum::Result, "10", UINameEnum::Reward, 550, 1299},
                 {UINameEnum::EndlessResultUI, "10", UINameEnum::EndlessRewardUI, 550, 1299},
                 {UINameEnum::BountyResultUI, "35", UINameEnum::BountyRewardUI, 35, 35},
                 {UINameEnum::CityResultUI, "10", UINameEnum::CityRewardUI, 10, 10}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.page);
        player.SetItem(Saved::Coin, 0);
        Open(road.page, {Ranking(12, 2, 10), GameResultReason::BeEat});
        EXPECT_EQ(TextOf("result_rankTxt"), "2");
        EXPECT_EQ(TextOf("result_levelTxt"), road.headline);
        Tap("result_continueBtn");
        AwaitPage(road.rewardPage);
        Tap("reward_cancelBtn");
        EXPECT_FALSE(IsOpen(road.rewardPage));
        // The payment is checked right after the tap, before the menu has had time to load.
        EXPECT_THAT(Coins(), testing::AllOf(testing::Ge(road.least), testing::Le(road.most)));
        AwaitNewMenu();
    }
    // One booking for each page: had showing the result and leaving it both booked, the sums and
    // the kills would be doubled.
    EXPECT_THAT(Scores(), ElementsAre(10, 10, 10, 10, 3, 10, 35, 10));
}

}  // namespace
}  // namespace ravlo
