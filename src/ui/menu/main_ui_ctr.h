// The main menu: the purse, the next stage, the upgrades and boosts on sale, and the doors to every other menu page.
// It keeps nothing between visits; all that it shows is read from the saved data.
#pragma once

#include "ui/common/game_page.h"
#include "ui/menu/menu_offers.h"

namespace ravlo {

class MainUICtr final : public GamePage {
public:
    void InitView() override;
    void OnOpend(const ParamList& param) override;

    void UpdateUIUIEvent() { UpdateUI(); }
    void UpdateMileageUIEvent() { CheckMileage(); }
    void LoadSceneOverCtrEvent();

    void main_playBtnClickEvent();
    void main_settingsBtnClickEvent() { OpenUI(UINameEnum::Settings); }
    void main_skinBtnClickEvent() { OpenUI(UINameEnum::Skin); }
    void main_mileageBtnClickEvent() { OpenUI(UINameEnum::Rank); }
    void main_rank2BtnClickEvent() { OpenLeaderboard(); }
    void main_welfareBtnClickEvent() { OpenUI(UINameEnum::WelfareCenterUI); }
    void main_leftGiftBtnClickEvent() { OpenUI(UINameEnum::NavigateToSceneUI); }
    void main_giftBtnClickEvent() { OpenUI(UINameEnum::GiftUI); }
    void main_endlessBtnClickEvent() { OpenUI(UINameEnum::EndlessUI); }
    void main_bountyBtnClickEvent() { OpenUI(UINameEnum::BountyUI); }
    void main_coinaddBtnClickEvent() { OpenUI(UINameEnum::CoinGiftUI); }
    void main_cdkGiftBtnClickEvent() { OpenUI(UINameEnum::CdkGiftUI); }
    void main_moregameClickEvent();
    void main_baconBtnClickEvent() { SendEventToSceneManager(UIEventEnum::GamingBacon); }

    void main_enhanceLevelBtnClickEvent() { Buy(LevelUpgrade); }
    void main_enhanceSpeedBtnClickEvent() { Buy(SpeedUpgrade); }
    void main_enhanceMagnetBtnClickEvent() { Buy(MagnetUpgrade); }

    void main_magnetPropBtnClickEvent() { Offer(MagnetBoost); }
    void main_speedPropBtnClickEvent() { Offer(SpeedBoost); }
    void main_levelPropBtnClickEvent() { Offer(LevelBoost); }
    void main_timeAddPropBtnClickEvent() { Offer(TimeBoost); }
    void main_coinPropBtnClickEvent();

    RAVLO_HANDLERS(GamePage, UpdateUIUIEvent, UpdateMileageUIEvent, LoadSceneOverCtrEvent, main_playBtnClickEvent,
                   main_settingsBtnClickEvent, main_skinBtnClickEvent, main_mileageBtnClickEvent,
                   main_rank2BtnClickEvent, main_welfareBtnClickEvent, main_leftGiftBtnClickEvent,
                   main_giftBtnClickEvent, main_endlessBtnClickEvent, main_bountyBtnClickEvent,
                   main_coinaddBtnClickEvent, main_cdkGiftBtnClickEvent, main_moregameClickEvent,
                   main_baconBtnClickEvent, main_enhanceLevelBtnClickEvent, main_enhanceSpeedBtnClickEvent,
                   main_enhanceMagnetBtnClickEvent, main_magnetPropBtnClickEvent, main_speedPropBtnClickEvent,
                   main_levelPropBtnClickEvent, main_timeAddPropBtnClickEvent, main_coinPropBtnClickEvent);

private:
    static constexpr Purse Counters{"main_coin", "main_gem"};

    // What it shows (main_ui_ctr.cpp).
    void UpdateUI();
    void CheckMileage();
    void onSecond() { UpdateGiftTime(); }
    void UpdateGiftTime();

    // The gifts that come up by themselves: the skin gift, and when that closes perhaps the gift pack.
    void CheckNewGift();
    void CheckGameCount();

    // What it sells (main_ui_offers.cpp).
    void ShowUpgrade(const Upgrade& upgrade);
    void Buy(const Upgrade& upgrade);
    void UpdatePropGetcoin();
    void UpdatePropSpeed();
    void UpdatePropMagnet();
    void Offer(const Boost& boost);
    void BurstCoins();
    void VideoConfirmShow(std::string_view adType, VideoActions actions);

    // The coin boost's amount, as its label shows it.
    int PropGetcoin = 0;
    // The skin gift has come and gone on this visit.
    bool IsGameCountCheck = false;
};

}  // namespace ravlo
