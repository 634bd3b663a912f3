#include "framework/pages/tip_box.h"

#include "engine/motion/tween.h"
#include "framework/events/time_manager.h"

namespace ravlo {

void TipBox::Init(std::string_view content, int time) {
    constexpr float GrowSeconds = 0.5f;
    SetText("tip_lab", content);
    if (engine::Object* box = GetUIByName("tip_box")) {
        box->SetLocalScale({0, 1, 1});
        engine::Tween::Scale(*box, engine::Vec3(1), GrowSeconds);
    }
    if (time != 0) TimeManager::Instance().One(time, {this, &TipBox::RemoveSelf});
}

void TipBox::RemoveSelf(const ParamList&) {
    TimeManager::Instance().ClearTime(this);
    Self().Destroy();
}

}  // namespace ravlo
