#include "snake/body/head.h"

#include "engine/motion/animator.h"

namespace ravlo {

using namespace engine;

void Bite(Animator& head) {
    if (head.NormalizedTime() >= 1) head.Play(BiteClip);
}

Object& AttachCopy(const Object& original, Object& wearer, Vec3 offset) {
    Object& copy = original.Copy({.parent = wearer});
    copy.SetLocalPosition(offset);
    copy.SetLocalRotation(NoRotation);
    copy.SetLocalScale(1);
    return copy;
}

}  // namespace ravlo
