/*
 * Shows the match's players joining a list one by one while it scrolls, with the player placed at
 * random among the rivals. OnOpend reads the parameters, Begin draws the page and sets the closing
 * timer, and ShowCrowleInfo builds the crowd from which Reveal fills the slots. An exception on
 * the way ends the show early: the page closes and the caller's action runs at once.
 */
#include "ui/match/matching_ui_ctr.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/time_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/util/captions.h"
#include "framework/widgets/matching_head_ui.h"
#include "modes/gaming_base_manager.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float TurnSeconds = 1;
constexpr int SecondMs = 1000;
constexpr int FullListSeconds = 1;
constexpr float ListTop = 1;
constexpr float JustPastListBottom = -0.008f;

}  // namespace

void MatchingPage::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    Action callback;
    // Holds the page's name and not the page, since the timer may call it after the page is gone.
    // The page is closed before the action runs.
    const auto finish = [name = Self().Name()](const Action& then) {
        GameUICtr::Instance().CloseUI(name);
        if (then) then();
    };
    try {
        gameMode = param.Get<GameMode>(0);
        // Stored outside the try block so that the handler can still run it. If reading the mode
        // fails, it is empty and the handler only closes the page.
        callback = param.GetOr<Action>(1, nullptr);
        Begin(std::bind_front(finish, callback));
    } catch (const std::exception& failure) {
        // The page is only for show, so the match goes ahead without it.
        Log::Warning("Matching is skipped: {}", failure.what());
        finish(callback);
    }
}

void MatchingPage::Begin(const Action& finish) {
    auto* manager = SceneBase::Active<GamingBaseManager>();
    if (!manager) throw Error("there is no match");

    if (const std::string_view title = ModeTitle(gameMode); !title.empty()) SetText("mc_modeTitle", title);
    FadeInBox("mc_box");
    ShowCrowleInfo(manager->gamingData);
    Spin(Element("mc_load"), TurnSeconds);
    // The timer is the manager's, so that the match begins even if something else closes this page.
    TimeManager::Instance().One((MatcingSecond + FullListSeconds) * SecondMs, {manager, finish});
}

void MatchingPage::ShowCrowleInfo(const GamingData& data) {
    crowd.clear();
    for (const std::string& name : data.AIName) crowd.push_back({name, RivalHead(data.HeadMap, name, builtInHeads)});
    playerIndex = Random::Range(0, static_cast<int>(crowd.size()) - 1);
    // After the insertion the player sits at playerIndex itself, which is what Reveal compares
    // with.
    crowd.insert(crowd.begin() + playerIndex, OwnProfile());
    const int size = static_cast<int>(crowd.size());
    SetText("mc_allCount", "/" + std::to_string(size));

    auto& list = Element<ScrollView>("mc_list");
    const Object& slots = list.Content().Self();
    if (size > slots.ChildCount()) throw Error("{} players do not fit {} slots", size, slots.ChildCount());
    for (int spare = size; spare < slots.ChildCount(); ++spare) slots.Child(spare).SetActive(false);

    Tween::Progress(this, static_cast<float>(MatcingSecond), [this, &list, size](float share) {
        list.SetNormalizedPosition({0, Mix(ListTop, JustPastListBottom, share)});
        // The first player shows from the start and the last at the end. With 30 players, a share
        // of 0 gives 1, 0.5 gives 1 + 15 = 16, and 1 gives 30.
        Reveal(1 + static_cast<int>(std::lround(share * static_cast<float>(size - 1))));
    }).SetEase(Ease::Linear);
}

// Catches up from the last slot filled, so a slow frame that jumps from 4 to 7 skips nobody, and a
// repeated count does nothing.
void MatchingPage::Reveal(int count) {
    while (revealed < count) {
        const auto& slot = Element<ScrollView>("mc_list").Content().Self().Child(revealed).Require<MatchingHeadUI>();
        slot.ShowInfo(crowd[revealed].head, crowd[revealed].name, revealed == playerIndex);
        SetText("mc_number", ++revealed);
    }
}

}  // namespace ravlo
