/*
 * Takes one second off the clock at every Tick and, at zero, either holds the match for an offer
 * of extra time or ends it. CurTime is what is left and GameTime the whole length, so extra time
 * must raise both alike for SecondsPlayed to stay right.
 */
#include "modes/match/timed_match.h"

namespace ravlo {
namespace {

constexpr int CountDownFrom = 4;
constexpr int GiftSeconds = 10;

}  // namespace

TimedMatch::TimedMatch(const MatchRules& rules, const TimeLimit& limit)
    : Match(rules), Limit(limit), GameTime(SDKManager::Instance().*limit.seconds) {
    CurTime = GameTime;
}

void TimedMatch::GameStartUIEvent() {
    if (!Rules.ticksAtStart) ShowTime(GameTime);
    Match::GameStartUIEvent();
}

void TimedMatch::AddGameTimeUIEvent(int seconds) {
    GameTime += seconds;
    // Puts the clock back to the full length, which is right only while no second has been played.
    CurTime = GameTime;
}

void TimedMatch::GameAddGameTimeUIEvent(int seconds) {
    if (!Resume(Held::ForTimeOffer)) return;
    GameTime += seconds;
    ShowTime(CurTime + seconds);
}

void TimedMatch::GameCancelAddGameTimeUIEvent() {
    if (IsHeld(Held::ForTimeOffer)) GameTimeOut();
}

void TimedMatch::Tick() {
    ShowTime(CurTime - 1);
    if (CurTime <= 0) GameTimeResult();
}

void TimedMatch::OnGiftApplied() {
    if (Limit.takesGiftTime && SDKManager::Instance().MainProp != "0") AddGameTimeUIEvent(GiftSeconds);
}

void TimedMatch::CheckCountDown() const {
    if (!Limit.countsDown) return;
    if (CurTime == CountDownFrom) SendEventToUI(CtrEventEnum::ShowCountDown, {CurTime});
    if (CurTime <= CountDownFrom) SendEventToUI(CtrEventEnum::UpdateCountDown, {CurTime});
}

void TimedMatch::GameTimeResult() {
    // With 2 offers allowed, the first two timeouts send the counts 0 and 1, and the third ends
    // the match.
    if (GameTimeAddCount >= SDKManager::Instance().*Limit.offers) return GameTimeOut();
    Hold(Held::ForTimeOffer);
    SendEventToUI(CtrEventEnum::GameAddGameTime, {Rules.reportedMode, GameTimeAddCount++});
    SendEventToUI(CtrEventEnum::HideCountDown);
}

}  // namespace ravlo
