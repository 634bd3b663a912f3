// What the HUD does with the manager's reports, up to the end of the match.
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/util/tool.h"
#include "snake/rules/snake_role_ctr.h"
#include "ui/match/match_hud.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr Vec3 CountDownPulse{1.2f, 1.2f, 1};
constexpr float CountDownPulseSeconds = 0.25f;
constexpr float BannerSlideSeconds = 1;
constexpr float BannerHoldSeconds = 1;

GameRoleInfo ResultRow(const Object& head) {
    const auto& snake = head.Require<SnakeRoleCtr>();
    return {.IsPlayer = snake.IsPlayer,
            .Kill = snake.Kill,
            .Level = snake.Level,
            .NickName = snake.NickName,
            .SkinIndex = head.Require<SnakeRole>().SkinIndex};
}

}  // namespace

void MatchHud::GameRankUpdateCtrEvent(const Ranking& ranks, Object& player) {
    board->Show(ranks, player, score);
    OnPlace(PlaceIn(ranks, player));
}

// The point and the area go through the same transform, so that PointAt compares them in one
// coordinate space. The depth in screenpos.z is dropped.
void MatchHud::UpdateNoOneTipCtrEvent(Vec3 screenpos, const Camera& /*mainCamera*/) {
    leaderMarker->PointAt(UITransform().ScreenToLocal(Vec2(screenpos)), UITransform().LocalArea());
}

// Sets the text before the element appears, so that it does not show an old time. The pulse takes
// 0.25 seconds up to 1.2 and 0.25 back, and repeats until HideCountDownCtrEvent kills it.
void MatchHud::ShowCountDownCtrEvent(int time) {
    UpdateCountDownCtrEvent(time);
    Object& countDown = Element("gm_CountDownShow");
    countDown.SetActive(true);
    GameCountDownSequence =
        Sequence(this)
            .Append(Tween::Scale(countDown, CountDownPulse, CountDownPulseSeconds).SetEase(Ease::Linear))
            .Append(Tween::Scale(countDown, Vec3(1), CountDownPulseSeconds).SetEase(Ease::Linear))
            .SetLoops(Tween::Forever);
}

void MatchHud::UpdateCountDownCtrEvent(int time) {
    const std::string text = Tool::SecondToStringMinute(time);
    SetText("gm_CountDownShow", text);
    SetText("gm_CountDown", text);
}

void MatchHud::HideCountDownCtrEvent() {
    Hide("gm_CountDownShow");
    // Empties the member as the pulse is killed, so no finished tween is kept. GameResultCtrEvent
    // comes here whether or not a countdown was showing.
    std::exchange(GameCountDownSequence, {}).Kill();
}

void MatchHud::GamePlayerDeathCtrEvent(GameMode gameMode, int reviveCount) {
    OpenUI(UINameEnum::GameOver, {gameMode, reviveCount});
}

void MatchHud::GameResultCtrEvent(GameResultReason reason, const Ranking& roleList) {
    // Set for EndStartCountdown, whose timer may still be running.
    isOver = true;
    Hide("gm_settingsBtn");
    HideCountDownCtrEvent();

    ResultRows rows;
    // Route runs about two seconds later, after the slide and the hold, when the snakes may be
    // gone. The rows are therefore built now, and the callback owns them.
    for (const Handle<Object>& head : roleList) rows.push_back(ResultRow(*head));

    auto& banner = Element<Rect>("gm_GameOver");
    banner.Self().SetActive(true);
    // Only x moves, to 0, while y keeps the banner's own height. Route is virtual, so the mode's
    // HUD decides what follows.
    Sequence(this)
        .Append(TweenAnchoredPosition(banner, {0, banner.AnchoredPosition().y}, BannerSlideSeconds))
        .AppendWait(BannerHoldSeconds)
        .OnComplete([this, reason, rows = std::move(rows)] { Route(reason, rows); });
}

void MatchHud::Route(GameResultReason reason, const ResultRows& rows) {
    // Parameters are read by position. Here the mode comes first, whereas ListResultPage expects
    // the rows at 0 and the reason at 1.
    OpenUI(UINameEnum::Result2UI, {mode, rows, reason});
}

}  // namespace ravlo
