/*
 * Holds handles to a snake's companions so that they can be switched and destroyed as a group. A
 * companion may be destroyed elsewhere, which empties its handle, so each loop tests the handle
 * before using it.
 */
#include "snake/companions.h"

namespace ravlo {

using namespace engine;

Object& Companions::Add(Object& companion, const Object& head, float scale) {
    companion.SetPosition(head.Position());
    companion.SetLocalScale(scale);
    companion.SetActive(head.IsActive());
    // Clearing out empty handles at each addition keeps the list from growing as companions come
    // and go.
    std::erase_if(members, [](Handle<Object> member) { return !member; });
    members.emplace_back(companion);
    return companion;
}

void Companions::SetActive(bool active) const {
    for (const Handle<Object> member : members) {
        if (member) member->SetActive(active);
    }
}

void Companions::Destroy() const {
    for (const Handle<Object> member : members) {
        if (member) member->Destroy();
    }
}

void KeepWith(Handle<Object> follower, const Object& leader) {
    if (!follower) return;
    follower->SetPosition(leader.Position());
    follower->SetRotation(leader.Rotation());
}

}  // namespace ravlo
