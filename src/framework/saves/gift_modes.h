// The two gifts that can be claimed a few times a day: gift packs and coins.
#pragma once

#include "framework/saves/mode_base.h"

namespace ravlo {

class DailyGiftMode : public ModeBase {
public:
    static constexpr IntKey GiftGetMaxCount{"GiftGetMaxCount"};  // claims today
    static constexpr StampKey GiftTime{"GiftTime"};              // when the gift day began

    // Counts a claim, up to the daily cap, and returns the count.
    int AddGiftGetMaxCount();
    // Begins a new gift day when one is due, and says whether it did.
    bool CheckGiftTime();

protected:
    virtual void ResetDay() { SetItem(GiftGetMaxCount, 0); }
};

class GiftMode final : public DailyGiftMode {
public:
    static constexpr IntKey GiftNewGet{"GiftNewGet"};            // 1 once the first free pack is taken
    static constexpr IntKey GiftCount{"GiftCount"};              // packs granted today
    static constexpr IntKey CurUseGiftCount{"CurUseGiftCount"};  // packs used today

    std::string_view GetModeName() const override { return "GiftMode"; }

    void AddGiftCount(int count) { AddItem(GiftCount, count); }
    bool HasUnusedGift() const { return GetItem(CurUseGiftCount) < GetItem(GiftCount); }
    void UseGiftCount();

    // What is left of today's offer; negative once it is over.
    TimeSpan GetGiftOutTime() const;
    // Whether the offer is still open.
    bool CheckGiftOutTime() const { return GetGiftOutTime() > TimeSpan{}; }

private:
    void ResetDay() override;
};

class CoinGiftMode final : public DailyGiftMode {
public:
    std::string_view GetModeName() const override { return "CoinGiftMode"; }
};

}  // namespace ravlo
