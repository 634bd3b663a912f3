// Whether a snake moves. The match managers switch it: `role.StateController->ChangeState(SnakeStateEnum::Move)`.
#pragma once

#include "framework/events/state_machine.h"

namespace ravlo {

struct SnakeStateEnum {
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Move = "Move";
};

class SnakeStateController final : public StateMachineBase {
public:
    void OnCreate() override;
};

}  // namespace ravlo
