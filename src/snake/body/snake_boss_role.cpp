/*
 * Lays out the boss's chain, seeds a trail along it and then draws the segments along that trail
 * at each update, while the fixed steps record the head's new places.
 */
#include "snake/body/snake_boss_role.h"

#include "engine/physics/trigger_box.h"

namespace ravlo {

using namespace engine;

void SnakeBossRole::InitBody(const Object& body, const Object& tail, int length, float spacing) {
    Bodys = BuildChain(Self(), body, tail, length, spacing);
    ScaleChain(Bodys, Self().LocalScale().z);
    LinkChain<SnakeBossBody>(Bodys, Self());
    for (const Handle<Object> segment : Bodys) {
        if (auto* box = segment->Get<TriggerBox>()) box->Destroy();
    }
}

// Slot 0 matches the first slot that OnUpdate reads, so the segments start out on their own
// entries.
void SnakeBossRole::Init(const ParamList&) { PositionList.Seed(Bodys, Self(), BodyGap, 0); }

void SnakeBossRole::OnUpdate() {
    const int span = BodyGap * static_cast<int>(Bodys.size());
    // With 10 segments and a gap of 5, more than 55 entries are cut to 49; the last segment reads
    // age 45, which is still there.
    PositionList.Trim(span + BodyGap, span - 1);
    FollowHistory(Bodys, Self(), PositionList, 0, BodyGap, Speed());
}

}  // namespace ravlo
