/*
 * Builds a dragon in two steps and takes it apart again. LoadHead must have finished before
 * LoadChain, which builds the row from the head and hangs its pieces on it, so that moving the
 * head moves the whole dragon.
 */
#include "modes/showdown/duelist.h"

#include "framework/scenes/resources_tool.h"
#include "framework/util/tool.h"
#include "snake/body/tiers.h"
#include "snake/level_label.h"

namespace ravlo {

using namespace engine;

Task<> Duelist::LoadHead(PooledScene& /*owner*/, Duelist& dragon, Look look) {
    auto& resources = ResourcesTool::Instance();
    dragon.head = co_await resources.LoadPrefab(HeadTemplate(look.skin), look.position, FromEuler({0, look.yaw, 0}));
    dragon.head->SetLocalScale(look.scale);
    ShowHeadSkin(FindHeadSkins(*dragon.head), look.tier);
    dragon.roleInfo = co_await resources.LoadPrefab(look.label, look.position, NoRotation, dragon.head.Get());
    LevelLabel::SetLevel(*dragon.roleInfo, dragon.level);
    dragon.bound = Tool::GetModSize(*dragon.head);
}

Task<> Duelist::LoadChain(PooledScene& scene, Duelist& dragon, Look look) {
    auto& resources = ResourcesTool::Instance();
    const Handle<Object> body = co_await resources.LoadPrefab(BodyTemplate(look.skin), PooledScene::PoolPosition);
    const Handle<Object> tail = co_await resources.LoadPrefab(TailTemplate(look.skin), PooledScene::PoolPosition);
    const TierMeshes tierMeshes = co_await TierMeshes::Load(scene, look.tier);

    // Level 7 gives 3 * 7 = 21, and levels from 100 up give 300.
    const int length = PiecesPerLength * GetLength(dragon.level);
    const Chain chain = BuildChain(*dragon.head, *body, *tail, length, GetBodyDistance(dragon.level));
    tierMeshes.Dress(chain);
    ThinOut(chain, GetBodyDistance(dragon.level), look.scale);
    for (const Handle<Object> piece : chain) {
        piece->SetParent(dragon.head.Get());
        piece->SetLocalScale(1);
    }
}

void Duelist::FallApart() {
    // Destroyed at once, so that the label is no longer among the children that are copied into
    // the pieces below.
    roleInfo->DestroyNow();
    // Child 0, the head's base, goes with it.
    pieces.assign(head->Children().begin() + 1, head->Children().end());
    // The pieces must be let go before the head is destroyed, or they would go with it.
    for (const Handle<Object> piece : pieces) piece->SetParent(nullptr);
    head->Destroy();
}

}  // namespace ravlo
