// The loading page, which covers the screen while the scene changes.
// Parameter: the action that makes the change, if any, run as soon as the page is open.
#pragma once

#include "framework/pages/ui_page.h"

namespace ravlo {

class ChangeSceneUICtr final : public UIPage {
public:
    void InitView() override;
    void OnOpend(const ParamList& param) override;
    void OnEnable() override;
};

}  // namespace ravlo
