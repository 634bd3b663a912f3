// A short notice that grows sideways from its centre and removes itself.
#pragma once

#include "framework/pages/ui_page.h"

namespace ravlo {

class TipBox : public UICommonBase {
public:
    using UICommonBase::Init;
    // With a time of 0 milliseconds it stays.
    void Init(std::string_view content, int time);
    void RemoveSelf(const ParamList& param = {});
};

// The same under the name that a page would have.
class Box_TipBox final : public TipBox {};

}  // namespace ravlo
