// The score milestones. Each that the player's total score has reached pays one free reward and one for a video.
#pragma once

#include "framework/tables/rows.h"
#include "ui/common/game_page.h"

namespace ravlo {

class MileageUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void mg_closeBtnClickEvent() const { Close(); }

    RAVLO_HANDLERS(GamePage, mg_closeBtnClickEvent);

private:
    void UpdateUI() const;
    void MileageRander(const ElementsOf& cell, int index, const MileageData& row);
    void ClaimFree(const MileageData& row) const;
    void ClaimByVideo(const MileageData& row);
};

}  // namespace ravlo
