/*
 * Plays the bite on a head and works out how copies of effects and the crown sit on it. All of it
 * acts on the objects passed in, and nothing is remembered between calls.
 */
#include "snake/body/head.h"

#include "engine/assets/mesh.h"
#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"

namespace ravlo {

using namespace engine;

void Bite(Animator& head) {
    if (head.NormalizedTime() >= 1) head.Play(BiteClip);
}

Vec3 CrownPlace(const Object* look) {
    const MeshRenderer* renderer = look ? look->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->GetMesh()) return {0, CrownRoomUnderLabel, 0};
    // A look at height 1 with a y scale of 2 and a mesh top of 1.5 gives 1 + 2 × 1.5 = 4, so the
    // crown sits at 4.15.
    const float top = look->LocalPosition().y + look->LocalScale().y * renderer->GetMesh()->boundsMax.y;
    return {0, top + CrownClearance, 0};
}

Object& AttachCopy(const Object& original, Object& wearer, Vec3 offset) {
    Object& copy = original.Copy({.parent = wearer});
    copy.SetLocalPosition(offset);
    // The rotation and scale are reset after parenting, so that the original's own do not add to
    // the wearer's.
    copy.SetLocalRotation(NoRotation);
    copy.SetLocalScale(1);
    return copy;
}

}  // namespace ravlo
