/*
 * Shows the day's gifts from the saved count and lets a press earn the next one through a video.
 * Present lets the saved state renew its day before UpdateUI reads it. The grant raises the saved
 * count and pays by the result without touching the page, while the separate show step grows the
 * bar and then redraws the buttons and marks.
 */
#include "ui/common/daily_gift_page.h"

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/tables/config_ctr.h"

namespace ravlo {
namespace {

constexpr int GiftsPerDay = ConfigCtr::GiftGetMaxCount;
constexpr float FullBarWidth = 446;
constexpr float BarSeconds = 0.5f;

}  // namespace

void DailyGiftPage::Present(std::string_view box) {
    FadeInBox(box);
    terms.saved.CheckGiftTime();
    UpdateUI();
    AdHook(terms.openHook);
}

void DailyGiftPage::UpdateUI() {
    const int taken = Taken();
    Show("gift_getBtn", taken < GiftsPerDay);
    Show("gift_done", taken >= GiftsPerDay);
    Element<engine::Rect>("gift_bar").SetWidth(BarWidth());
    for (int i = 0; i < GiftsPerDay; ++i) SetPicture(terms.marks[i], i < taken ? "GiftUI/lvse" : "GiftUI/lanse");
    ShowVideoMarks();
}

void DailyGiftPage::gift_getBtnClickEvent() {
    // After the last gift the button stays up until the bar has grown.
    if (Taken() >= GiftsPerDay) return;
    video.Offer({.adType = std::string(terms.adType)},
                {.grant = [&saved = terms.saved, pay = Gift()] { pay(saved.AddGiftGetMaxCount()); },
                 .show = [this] { GrowBar(); }});
}

float DailyGiftPage::BarWidth() const {
    // With two gifts a day, one taken gives 446 * 1 / 2 = 223; a count above the limit still gives
    // the full width.
    return FullBarWidth * static_cast<float>(std::min(Taken(), GiftsPerDay)) / GiftsPerDay;
}

void DailyGiftPage::GrowBar() {
    auto& bar = Element<engine::Rect>("gift_bar");
    engine::TweenSize(bar, {BarWidth(), bar.Size().y}, BarSeconds).OnComplete([this] { UpdateUI(); });
}

}  // namespace ravlo
