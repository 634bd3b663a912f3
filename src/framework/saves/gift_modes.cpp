/*
 * Counts the daily claims and times the offer of gift packs. Nothing here notices a new day by
 * itself: yesterday's counts stand until CheckGiftTime runs, so call it before relying on them.
 */
#include "framework/saves/gift_modes.h"

#include <algorithm>

#include "framework/tables/config_ctr.h"
#include "framework/util/tool.h"

namespace ravlo {
namespace {

constexpr std::int64_t OfferWindow = 6 * MillisecondsPerHour;

}  // namespace

int DailyGiftMode::AddGiftGetMaxCount() {
    const int claims = std::min(GetItem(GiftGetMaxCount) + 1, ConfigCtr::GiftGetMaxCount);
    SetItem(GiftGetMaxCount, claims);
    return claims;
}

bool DailyGiftMode::CheckGiftTime() {
    // NoTimeStamp lies in 1969, so the very first check begins a day too.
    if (!Tool::CheckNextDayTime(GetItem(GiftTime))) return false;
    // Virtual, so a GiftMode clears its pack counts here as well.
    ResetDay();
    StampNow(GiftTime);
    return true;
}

void GiftMode::UseGiftCount() { SetItem(CurUseGiftCount, std::min(GetItem(CurUseGiftCount) + 1, GetItem(GiftCount))); }

TimeSpan GiftMode::GetGiftOutTime() const {
    const TimeStamp opened = GetItem(GiftTime);
    if (opened == NoTimeStamp) return {};
    // Opened two hours ago, the offer has four hours left; after seven hours the result is minus
    // one hour.
    return TimeSpan::FromMilliseconds(opened + OfferWindow - DateTime::UtcNow().Stamp());
}

void GiftMode::ResetDay() {
    DailyGiftMode::ResetDay();
    SetItem(GiftCount, 0);
    SetItem(CurUseGiftCount, 0);
}

}  // namespace ravlo
