/*
 * Decides whether a snake advances by itself. While the move state is current, each of its updates
 * asks the role to advance, and the idle state does nothing. The controller adds both states,
 * bound to its own object, when it is created.
 */
#include "snake/body/snake_states.h"

#include "snake/body/snake_role.h"

namespace ravlo {

class SnakeStateIdle final : public StateBase {
public:
    explicit SnakeStateIdle(engine::Object& head) : StateBase(head) { StateType = SnakeStateEnum::Idle; }

    void OnEnter(const ParamList&) override {}
    void OnLeave(const ParamList&) override {}
    void OnUpdate() override {}
};

class SnakeStateMove final : public StateBase {
public:
    explicit SnakeStateMove(engine::Object& head) : StateBase(head), snakeRole(head.Require<SnakeRole>()) {
        StateType = SnakeStateEnum::Move;
    }

    // The flag is raised on entering and lowered on leaving, so whoever holds the role can read it
    // there without asking the controller.
    void OnEnter(const ParamList&) override { snakeRole->inMoveState = true; }
    void OnLeave(const ParamList&) override { snakeRole->inMoveState = false; }
    void OnUpdate() override {
        if (snakeRole->IsMoving()) snakeRole->Advance();
    }

private:
    engine::Handle<SnakeRole> snakeRole;
};

void SnakeStateController::OnCreate() {
    AddState(std::make_shared<SnakeStateMove>(Self()));
    AddState(std::make_shared<SnakeStateIdle>(Self()));
}

}  // namespace ravlo
