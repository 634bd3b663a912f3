// Redeems a typed gift code. A player has one redemption, whichever code it is spent on.
#pragma once

#include <span>

#include "framework/tables/rows.h"
#include "ui/common/game_page.h"

namespace ravlo {

class CdkGiftUICtr final : public GamePage {
public:
    void Init() override { InitData(); }
    void InitData() { _cdkDatas = CdkData::GetAllData(); }
    void OnOpend(const ParamList& param) override;

    void cdk_enterBtnClickEvent();
    void cdk_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, cdk_enterBtnClickEvent, cdk_closeBtnClickEvent);

private:
    void RedeemCoins(int coins);

    std::span<const CdkData> _cdkDatas;
};

}  // namespace ravlo
