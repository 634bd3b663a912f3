// The SDK's own toast, for channels whose platform has none: one short text in the middle of the screen, as large as
// it fits. Its look and measures are in assets/Plurn/Toast.json.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plurn {

class ToastGUI final : public engine::Component {
public:
    static ToastGUI& Instance();

    // Replaces the toast on screen, and answers the new one's number. The time scale does not stretch `seconds`.
    int ShowToast(const std::string& content, float seconds);

    int PopUpID() const { return popUpId; }
    bool IsPlaying() const;

    void Configure(engine::Settings& settings) override;
    void OnUpdate() override;

private:
    engine::Object& Background() const;
    void LayOut(const std::string& content);

    std::vector<float> fontSizeOptions;  // the largest first
    float screenShare = 0;               // the background's share of the screen's width, within the two limits
    float minWidth = 0;
    float maxWidth = 0;
    float textShare = 0;  // how much of the background's width the text may take
    float padding = 0;    // above and below the text together

    int popUpId = 0;
    float playingTime = 0;
    float duration = 0;
};

}  // namespace plurn
