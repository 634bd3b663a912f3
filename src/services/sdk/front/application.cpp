/*
 * Shows a toast through the channel, or through the shared `ToastGUI`, which is not given
 * `blocksRaycasts`.
 */
#include "services/sdk/front/application.h"

#include "services/sdk/toast/toast_gui.h"

namespace plurn {

int ApplicationFront::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    return sdk ? sdk->ShowToast(text, blocksRaycasts, duration) : ToastGUI::Instance().ShowToast(text, duration);
}

}  // namespace plurn
