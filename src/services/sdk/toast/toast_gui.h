// The SDK's own toast, for channels whose platform has none: one short text in the middle of the screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace plurn {

class ToastGUI final : public engine::Component {
public:
    static ToastGUI& Instance();

    // Replaces the toast on screen, and answers the new one's number. The time scale does not stretch `seconds`.
    int ShowToast(const std::string& content, float seconds);

    int PopUpID() const { return popUpId; }
    bool IsPlaying() const { return isPlaying; }
    const std::string& TxtContent() const { return txtContent; }

    void OnUpdate() override;

private:
    std::string txtContent;
    int popUpId = 0;
    bool isPlaying = false;
    float playingTime = 0;
    float duration = 0;
};

}  // namespace plurn
