// The two daily purses of coins, which grow with the starting-level upgrade.
#pragma once

#include "ui/common/daily_gift_page.h"

namespace ravlo {

class CoinGiftUICtr final : public DailyGiftPage {
public:
    CoinGiftUICtr();

    void OnOpend(const ParamList& param) override;

private:
    void UpdateUI() override;
    Payment Gift() const override;
};

}  // namespace ravlo
