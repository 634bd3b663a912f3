// The five modes as cards, each with its boss or record and a play button. All but the classic are locked at first.
#pragma once

#include "ui/common/game_page.h"
#include "ui/common/mode_entry.h"

namespace ravlo {

class ModeUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void md_closeBtnClickEvent() { Close(); }
    void main_playNoramlBtnClickEvent();
    void main_playBimbalBtnClickEvent() { Play(BimbalEntry); }
    void main_playBountyBtnClickEvent() { Play(BountyEntry); }
    void main_playEndlessBtnClickEvent() { Play(EndlessEntry); }
    void main_playCityBtnClickEvent() { Play(CityEntry); }

    RAVLO_HANDLERS(GamePage, md_closeBtnClickEvent, main_playNoramlBtnClickEvent, main_playBimbalBtnClickEvent,
                   main_playBountyBtnClickEvent, main_playEndlessBtnClickEvent, main_playCityBtnClickEvent);

private:
    void UpdateUI() const;
    void UpdateNormalUI() const;
    void UpdateBimbal() const;
    void UpdateBounty() const;
    void UpdateEndless() const;
    void UpdateCity() const;
    // The lock and the video mark of a card.
    void ShowAccess(std::string_view card, const ModeEntry& entry, int matchesToUnlock) const;

    void Play(const ModeEntry& entry) const { entry.Press(video, entry.AreFreePlaysUsedUp()); }
};

}  // namespace ravlo
