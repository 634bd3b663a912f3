/*
 * Draws the board from a ranking on each call to Show and keeps no match state of its own. The
 * player's place is looked up first, since it decides whether the own row is visible and which of
 * the top rows is highlighted. Own row and top rows then go through the same Fill, which reads the
 * nickname and level from the snake itself.
 */
#include "ui/match/rank_board.h"

#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "framework/pages/elements.h"
#include "snake/rules/snake_role_ctr.h"

namespace ravlo {

using namespace engine;

namespace {

// The names of a row and of its texts.
struct Row {
    std::string_view row, place, name, score;
};

constexpr Row TopRows[] = {{"First", "gm_firstTxt", "gm_firstNameTxt", "gm_firstScoreTxt"},
                           {"Second", "gm_secondTxt", "gm_secondNameTxt", "gm_secondScoreTxt"},
                           {"Third", "gm_thirdTxt", "gm_thirdNameTxt", "gm_thirdScoreTxt"}};
constexpr Row OwnRow{"Me", "meTxt", "gm_meNameTxt", "gm_meScoreTxt"};

// The head must carry a SnakeRoleCtr. Of the two backgrounds exactly one is shown, so a reused row
// never keeps the look of its last owner.
void Fill(const Elements& board, const Row& names, const Object& head, bool isPlayer, RankBoard::Score score) {
    const auto& snake = head.Require<SnakeRoleCtr>();
    const ElementsOf row(board.Element(names.row));
    row.Show("background", isPlayer);
    row.Show("background1", !isPlayer);
    row.SetText(names.name, snake.NickName);
    row.SetText(names.score, score(snake.Level));
}

}  // namespace

int PlaceIn(const Ranking& ranks, const Object& head) {
    // Compares object addresses, not nicknames, so two snakes of the same name stay apart. The
    // first entry has offset 0 and so place 1.
    const auto found = std::ranges::find(ranks, &head, &Handle<Object>::Get);
    return found == ranks.end() ? 0 : static_cast<int>(found - ranks.begin()) + 1;
}

void RankBoard::Configure(Settings& settings) { settings.Read("highlight", highlight); }

void RankBoard::Show(const Ranking& ranks, const Object& player, Score score) const {
    Self().SetActive(true);
    const ElementsOf board(Self());
    const int place = PlaceIn(ranks, player);
    // Place 4 is above 3 and shows the row; places 1 to 3, and 0 for a player not ranked, hide it.
    // The row is filled either way.
    board.Show(OwnRow.row, place > std::ssize(TopRows));
    board.SetText(OwnRow.place, "第" + (place > 0 ? std::to_string(place) : "无"));
    Fill(board, OwnRow, player, true, score);

    // The loop below reads ranks[0] to ranks[2] unchecked, so a shorter ranking must stop here.
    if (ranks.size() < std::size(TopRows)) return;
    for (int i = 0; i < std::ssize(TopRows); ++i) {
        const bool isPlayer = i + 1 == place;
        Fill(board, TopRows[i], *ranks[i], isPlayer, score);
        board.Element<Text>(TopRows[i].place).SetColor(isPlayer ? highlight : White);
    }
}

}  // namespace ravlo
