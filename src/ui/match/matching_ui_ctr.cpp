#include "ui/match/matching_ui_ctr.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/time_manager.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/util/built_in_head.h"
#include "framework/widgets/matching_head_ui.h"
#include "modes/gaming_base_manager.h"
#include "services/rank_data_manager.h"

namespace ravlo {

using namespace engine;

namespace {

// In the order of GameMode.
constexpr std::string_view ModeTitles[] = {"限时模式", "无尽模式", "赏金模式", "Tunrow大挑战", "城市模式"};

constexpr Vec3 ClockwiseTurn{0, 0, -360};
constexpr float TurnSeconds = 1;
constexpr int SecondMs = 1000;
constexpr int FullListSeconds = 1;
constexpr float ListTop = 1;
constexpr float JustPastListBottom = -0.008f;

}  // namespace

void MatchingPage::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    Action callback;
    const auto finish = [name = Self().Name()](const Action& then) {
        GameUICtr::Instance().CloseUI(name);
        if (then) then();
    };
    try {
        gameMode = param.Get<GameMode>(0);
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

    if (const auto mode = static_cast<size_t>(gameMode); mode < std::size(ModeTitles)) {
        SetText("mc_modeTitle", ModeTitles[mode]);
    }
    FadeInBox("mc_box");
    ShowCrowleInfo(manager->gamingData);
    Tween::RotateBy(Element("mc_load"), ClockwiseTurn, TurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    // The timer is the manager's, so that the match begins even if something else closes this page.
    TimeManager::Instance().One((MatcingSecond + FullListSeconds) * SecondMs, {manager, finish});
}

MatchingPage::Entrant MatchingPage::PlayerEntrant() {
    Entrant player{.name = "您", .head = BuiltInHead(0), .isPlayer = true};
    for (const auto& [page, board] : RankDataManager::Instance().DateMap) {
        if (!board.self.userIcon.empty()) player.head = board.self.userIcon;
        if (!board.self.userName.empty()) player.name = board.self.userName;
    }
    return player;
}

std::vector<MatchingPage::Entrant> MatchingPage::CrowdOf(const GamingData& data) {
    std::vector<Entrant> entrants;
    for (const std::string& name : data.AIName) {
        const auto head = data.HeadMap.find(name);
        entrants.push_back({.name = name, .head = head == data.HeadMap.end() ? "" : head->second});
    }
    const int playerIndex = Random::Range(0, static_cast<int>(entrants.size()) - 1);
    entrants.insert(entrants.begin() + playerIndex, PlayerEntrant());
    return entrants;
}

void MatchingPage::ShowCrowleInfo(const GamingData& data) {
    crowd = CrowdOf(data);
    const int size = static_cast<int>(crowd.size());
    SetText("mc_allCount", "/" + std::to_string(size));

    auto& list = Element<ScrollView>("mc_list");
    const Object& slots = list.Content().Self();
    if (size > slots.ChildCount()) throw Error("{} players do not fit {} slots", size, slots.ChildCount());
    for (int spare = size; spare < slots.ChildCount(); ++spare) slots.Child(spare).SetActive(false);

    Tween::Progress(this, static_cast<float>(MatcingSecond), [this, &list, size](float share) {
        list.SetNormalizedPosition({0, Mix(ListTop, JustPastListBottom, share)});
        Reveal(1 + static_cast<int>(std::lround(share * static_cast<float>(size - 1))));
    }).SetEase(Ease::Linear);
}

void MatchingPage::Reveal(int count) {
    while (revealed < count) {
        const Entrant& entrant = crowd[revealed];
        const auto& slot = Element<ScrollView>("mc_list").Content().Self().Child(revealed).Require<MatchingHeadUI>();
        slot.ShowInfo(entrant.head.empty() ? RandomBuiltInHead(builtInHeads) : entrant.head, entrant.name,
                      entrant.isPlayer);
        SetText("mc_number", ++revealed);
    }
}

}  // namespace ravlo
