/*
 * Opens a lobby with the current record behind its unit, and marks the play button when playing
 * costs a video.
 */
#include "ui/match/lobby_pages.h"

#include <fmt/core.h>

namespace ravlo {

void LobbyPage::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("el_box");
    UpdateUI();
}

void LobbyPage::UpdateUI() const {
    SetText("el_level", fmt::format("{}{}", recordUnit, record.Current()));
    Show("el_playBtn/btn/video", CostsVideo());
}

}  // namespace ravlo
