/*
 * Fills the mode cards from the ladders and saved records, and starts the mode whose button is
 * pressed. The classic match is entered directly, while the other four go through their ModeEntry,
 * which also tells ShowAccess whether the free plays are used up. The page is filled once, on
 * opening.
 */
#include "ui/menu/mode_ui_ctr.h"

#include "framework/saves/period_record.h"
#include "modes/expert_switches.h"
#include "modes/gaming_manager.h"
#include "modes/ladder.h"

namespace ravlo {
namespace {

// In matches started.
constexpr int EarlyUnlock = 4;
constexpr int LateUnlock = 10;

// Shown when the saved best rank is 0, which here means that there is none yet.
constexpr int PlaceWithoutRecord = 999;

std::string BossLabel(const Ladder& ladder) { return fmt::format("{}级", ladder.BossLevel()); }

}  // namespace

void ModeUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("md_box");
    UpdateUI();
    AdHook("ModeUIOpen");
    AdHookAtClose("ModeUIClose");
}

void ModeUICtr::main_playNoramlBtnClickEvent() {
    // Play() leaves the start to ModeEntry; the classic match has no entry, so it must check for
    // itself that no other mode is being entered.
    if (!ModeEntry::IsBusy()) LeaveFor<GamingManager>(SceneName::Game);
}

void ModeUICtr::UpdateUI() const {
    UpdateNormalUI();
    UpdateBimbal();
    UpdateBounty();
    UpdateEndless();
    UpdateCity();
}

void ModeUICtr::UpdateNormalUI() const { SetText("boss_level", BossLabel(ClassicLadder)); }

void ModeUICtr::UpdateBimbal() const {
    SetText("bimbalboss_level", BossLabel(BimbalLadder));
    ShowAccess("md_Bimbal", BimbalEntry, EarlyUnlock);
}

void ModeUICtr::UpdateBounty() const {
    SetText("bounty_level", fmt::format("${}", records::Bounty.Current()));
    ShowAccess("md_Bounty", BountyEntry, EarlyUnlock);
}

void ModeUICtr::UpdateEndless() const {
    SetText("endless_level", fmt::format("Lv{}", records::Endless.Current()));
    ShowAccess("md_Endless", EndlessEntry, LateUnlock);
}

void ModeUICtr::UpdateCity() const {
    const int best = PlayerInfoMode().GetItem(PlayerInfoMode::CityMaxRank);
    SetText("city_level", fmt::format("第 {} 名", best == 0 ? PlaceWithoutRecord : best));
    ShowAccess("md_City", CityEntry, EarlyUnlock);
}

void ModeUICtr::ShowAccess(std::string_view card, const ModeEntry& entry, int matchesToUnlock) const {
    const ElementsOf parts(Element(card));
    // With 4 matches needed and 1 started, the label asks for 3 more; at 4 the result is 0 and the
    // lock goes. DaRen() hides the lock whatever the count.
    const int matchesLeft = matchesToUnlock - PlayerInfoMode().GetItem(PlayerInfoMode::GameCount);
    parts.Show("lock", matchesLeft > 0 && !ExpertSwitches::DaRen());
    parts.SetText("locklab", fmt::format("玩{}次解锁", matchesLeft));
    parts.Show("video", entry.AreFreePlaysUsedUp() && AreVideoMarksShown());
}

}  // namespace ravlo
