// The boss that circles outside the arena. Something else moves its head; this trails the chain behind it.
#pragma once

#include "snake/body/position_history.h"
#include "snake/body/role_base.h"

namespace ravlo {

class SnakeBossBody final : public ChainLink {};

class SnakeBossRole final : public RoleBase {
public:
    // Fills Bodys with segments of the head's size that nothing can touch.
    void InitBody(const engine::Object& body, const engine::Object& tail, int length, float spacing);
    // Call it once Bodys is full.
    void Init(const ParamList& param) override;

    float Speed() const { return speed * Scale(); }
    float Scale() const { return 1 + AddScaleNum; }
    float BodyDistance() const { return bodyDistance * Scale(); }

    void OnCreate() override { PositionList.PushFront(Self().Position()); }
    void OnFixedStep() override { PositionList.PushFront(Self().Position()); }
    void OnUpdate() override;
    void OnDestroy() override { DestroyChain(Bodys); }

    float AddScaleNum = 0;
    float speed = 0.1f;
    float bodyDistance = 1.3f;
    int BodyGap = 5;
    PositionHistory PositionList;
    Chain Bodys;
};

}  // namespace ravlo
