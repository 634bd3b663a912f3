// A page that hands out two gifts a UTC day, each for a video, and shows on a bar how far the day has got.
#pragma once

#include <array>

#include "framework/saves/gift_modes.h"
#include "ui/common/game_page.h"

namespace ravlo {

class DailyGiftPage : public GamePage {
public:
    void gift_getBtnClickEvent();
    void gitf_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, gift_getBtnClickEvent, gitf_closeBtnClickEvent);

protected:
    struct Terms {
        // Must last for the run: a video may end after the page has gone.
        DailyGiftMode& saved;
        std::string_view adType;
        std::string_view openHook;
        std::string_view closeHook;
        // The images that mark the two gifts as taken or waiting.
        std::array<std::string_view, 2> marks;
    };
    // Pays the day's first or second gift. It must not refer to the page.
    using Payment = std::function<void(int step)>;

    explicit DailyGiftPage(const Terms& terms) : terms(terms) { AdHookAtClose(terms.closeHook); }

    // The opening: fades that box in, begins a new gift day if one is due and shows where the day stands.
    void Present(std::string_view box);
    virtual void UpdateUI();

private:
    // Asked for at the press.
    virtual Payment Gift() const = 0;

    int Taken() const { return terms.saved.GetItem(DailyGiftMode::GiftGetMaxCount); }
    float BarWidth() const;
    void GrowBar();

    Terms terms;
};

}  // namespace ravlo
