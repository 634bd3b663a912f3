#include "services/sdk/toast/toast_gui.h"

#include "engine/core/time.h"
#include "framework/util/kept_instance.h"

namespace plurn {

ToastGUI& ToastGUI::Instance() { return ravlo::KeptInstance<ToastGUI>("PLURN_TOAST_GUI"); }

int ToastGUI::ShowToast(const std::string& content, float seconds) {
    txtContent = content;
    isPlaying = true;
    playingTime = 0;
    duration = seconds;
    return ++popUpId;
}

void ToastGUI::OnUpdate() {
    if (!isPlaying) return;
    playingTime += engine::Time::UnscaledDelta;
    isPlaying = playingTime <= duration;
}

}  // namespace plurn
