/*
 * Pairs each component type of the engine with the name that templates use for it. Templates
 * attach components by these names, so registration has to come before the first template that
 * uses one is built.
 */
#include "engine/components.h"

#include "engine/motion/animator.h"
#include "engine/physics/flat_body.h"
#include "engine/physics/trigger_box.h"
#include "engine/render/camera.h"
#include "engine/render/floor.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_variety.h"
#include "engine/render/outline.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/target_image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/world_label.h"

namespace engine {

// The strings are part of the template format: changing one breaks the templates that use it,
// while the C++ type can be renamed freely. Each must begin with a capital, because Templates
// takes only such keys for components; "camera" would be left as an unread setting. A new
// component needs its header above and a line here.
void RegisterEngineComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Floor>("Floor");
    RegisterComponent<Light>("Light");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<MeshVariety>("MeshVariety");
    RegisterComponent<Outline>("Outline");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<Sprite>("Sprite");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<FlatBody>("FlatBody");
    RegisterComponent<TriggerBox>("TriggerBox");

    // The components from engine/ui.
    RegisterComponent<Button>("Button");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<Fade>("Fade");
    RegisterComponent<Image>("Image");
    RegisterComponent<Layout>("Layout");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<ProgressBar>("ProgressBar");
    RegisterComponent<Rect>("Rect");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<TargetImage>("TargetImage");
    RegisterComponent<Text>("Text");
    RegisterComponent<TextField>("TextField");
    RegisterComponent<WorldLabel>("WorldLabel");
}

}  // namespace engine
