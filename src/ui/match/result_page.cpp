/*
 * Turns a final ranking into the state that result pages draw from. Settle has to run first: it
 * stores the ranking, the player's index and the coins, which the other methods rely on. Derived
 * pages supply the coin formula and the drawing of a row.
 */
#include "ui/match/result_page.h"

#include <algorithm>

#include "framework/tables/rows.h"
#include "modes/showdown/showdown.h"
#include "ui/match/score_book.h"

namespace ravlo {
namespace {

constexpr float ListUnfoldSeconds = 0.5f;

}  // namespace

void ResultPage::Settle(const std::vector<GameRoleInfo>& ranking, GameResultReason reason) {
    // Searches from the end, so the last entry marked as the player's counts. The throw comes
    // before any member is changed.
    const auto player = std::ranges::find_if(ranking.rbegin(), ranking.rend(), &GameRoleInfo::IsPlayer);
    if (player == ranking.rend()) throw engine::Error("the ranking has no entry for the player");
    RoleInfoList = ranking;
    Reason = reason;
    // Turns the reverse iterator into a forward index: in a ranking of three with the player last,
    // rend minus player is 3, giving index 2.
    playerIndex = static_cast<int>(ranking.rend() - player) - 1;
    // Computed once and kept, as the formula may be random; the row and the payment then agree.
    Coin = CoinsFor(player->Level);
    ScoreBook::Book(gameMode, *player);
}

void ResultPage::ShowHero() const {
    if (const auto* skin = SnackSkinData::FindDataById(Player().SkinIndex)) SetPicture("hero", skin->Image);
    const auto* showdown = SceneBase::Active<Showdown>();
    // In a showdown the player can win without leading the ranking.
    const bool hasWon = playerIndex == 0 || (showdown && showdown->PlayerWins());
    Show("crown", hasWon);
    Show("confetti", hasWon);
}

void ResultPage::UpdateRoleInfo(std::string_view list) {
    Unfold(list, ListUnfoldSeconds);
    const auto& slots = Element(list).Children();
    const auto lastSlot = static_cast<int>(slots.size()) - 1;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        // With five slots and the player at index 7, the last slot takes max(4, 7) and shows entry
        // 7; with the player at index 2 it shows entry 4 as usual.
        const int index = slot == lastSlot ? std::max(slot, playerIndex) : slot;
        const bool isFilled = index < std::ssize(RoleInfoList);
        slots[slot]->SetActive(isFilled);
        if (isFilled) RenderItem(index, RoleInfoList[index], ElementsOf(*slots[slot]));
    }
}

void ResultPage::OpenReward(std::string_view page) const {
    // The 1 is the gem count, which the reward page reads as its first parameter.
    const bool reachedTheBoss = gameMode == GameMode::Classic && Reason == GameResultReason::TimeOut;
    OpenUI(page, {reachedTheBoss ? 1 : 0, Coin});
}

}  // namespace ravlo
