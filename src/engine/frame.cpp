/*
 * Runs the steps of a frame in a fixed order: the clock first, as the later steps read it, and the
 * destruction of doomed objects only after LateUpdate.
 */
#include "engine/frame.h"

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/flat_body.h"
#include "engine/physics/trigger_box.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/web.h"
#include "engine/scene/object.h"

namespace engine {

void RunFrame() {
    Time::BeginFrame();
    Input::Dispatch();
    Web::Poll();
    // At scale 1 the first frame owes no step, since 1 * 60 > 1 * 50.
    while (Time::TakeFixedStep()) {
        Component::Run(Step::FixedStep);
        TriggerBox::ReportContacts();
        FlatBody::StepAll();
    }
    Component::Run(Step::FirstFrame);
    Component::Run(Step::Update);
    Tween::AdvanceAll();
    Tasks::Resume();
    Component::Run(Step::LateUpdate);
    Object::DestroyDoomed();
    Prefs::Save();
}

}  // namespace engine
