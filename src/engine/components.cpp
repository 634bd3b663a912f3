#include "engine/components.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_variety.h"
#include "engine/render/outline.h"
#include "engine/motion/animator.h"
#include "engine/physics/trigger_box.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Light>("Light");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<MeshVariety>("MeshVariety");
    RegisterComponent<Outline>("Outline");
    RegisterComponent<Animator>("Animator");
    RegisterComponent<TriggerBox>("TriggerBox");
}

}  // namespace engine
