// Gift packs, each of which boosts one classic match: three a day for two videos, and perhaps some free for a newcomer.
#pragma once

#include "ui/common/daily_gift_page.h"

namespace ravlo {

class GiftUICtr final : public DailyGiftPage {
public:
    GiftUICtr();

    void OnOpend(const ParamList& param) override;

    void gift_freegetBtnClickEvent();

    RAVLO_HANDLERS(DailyGiftPage, gift_freegetBtnClickEvent);

private:
    void UpdateUI() override;
    Payment Gift() const override;

    static void GrantPacks(int packs, std::string_view toast);
    // The coins that come with that many packs.
    static void GetGift(int count);
};

}  // namespace ravlo
