// The expert mode's title strip over a match. Parameter: the mode's name.
#pragma once

#include "framework/pages/ui_page.h"

namespace ravlo {

class NoVideoUICtr final : public UIPage {
public:
    void OnOpend(const ParamList& param) override;
    void UpdateUI() const;

private:
    std::string _modeName;
};

}  // namespace ravlo
