#include "services/sdk/toast/toast_gui.h"

#include <algorithm>

#include "engine/assets/templates.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace plurn {

ToastGUI& ToastGUI::Instance() {
    static engine::Handle<ToastGUI> instance;
    if (!instance) {
        instance = engine::Templates::Instantiate("Plurn/Toast").Require<ToastGUI>();
        instance->Self().KeepAcrossScenes();
    }
    return *instance;
}

void ToastGUI::Configure(engine::Settings& settings) {
    settings.Read("fontSizes", fontSizeOptions);
    settings.Read("screenShare", screenShare);
    settings.Read("minWidth", minWidth);
    settings.Read("maxWidth", maxWidth);
    settings.Read("textShare", textShare);
    settings.Read("padding", padding);
}

int ToastGUI::ShowToast(const std::string& content, float seconds) {
    Background().SetActive(true);
    LayOut(content);
    playingTime = 0;
    duration = seconds;
    return ++popUpId;
}

bool ToastGUI::IsPlaying() const { return Background().IsActiveSelf(); }

void ToastGUI::OnUpdate() {
    if (!IsPlaying()) return;
    playingTime += engine::Time::UnscaledDelta;
    if (playingTime > duration) Background().SetActive(false);
}

engine::Object& ToastGUI::Background() const { return Self().Child("background"); }

void ToastGUI::LayOut(const std::string& content) {
    const float width = std::clamp(screenShare * static_cast<float>(engine::Screen::Width()), minWidth, maxWidth);
    auto& label = Background().Child("label").Require<engine::Text>();
    label.SetContent(content);
    for (const float size : fontSizeOptions) {
        label.SetFontSize(size);
        if (label.Lines().Extent().x < textShare * width) break;
    }
    Background().Require<engine::Rect>().SetSize({width, label.Lines().Extent().y + padding});
    // Undoes the canvas's scaling, so that a unit is a pixel.
    Background().SetLocalScale(1 / Self().Require<engine::Canvas>().PixelsPerUnit());
}

}  // namespace plurn
