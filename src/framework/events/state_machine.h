// Named states of which one runs each frame. A state's timers and bus handlers end when it is left.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "framework/events/param_list.h"

namespace ravlo {

class StateBase : public engine::Tracked {
public:
    explicit StateBase(engine::Handle<engine::Tracked> owner) : owner(owner) {}

    virtual void OnEnter(const ParamList& param) = 0;
    virtual void OnLeave(const ParamList& param) = 0;
    virtual void OnUpdate() = 0;

    std::string Describe() const override { return StateType; }

    // Its name in the machine.
    std::string StateType;
    // What it works for.
    engine::Handle<engine::Tracked> owner;
};

class StateMachineBase : public engine::Component {
public:
    StateMachineBase() = default;
    // States work for one owner, so a copy starts with none.
    StateMachineBase(const StateMachineBase& original) : Component(original) {}

    void AddState(std::shared_ptr<StateBase> state);
    // Replacing or removing the current state leaves it running until the next change.
    void UpdateState(std::shared_ptr<StateBase> state);
    void RemoveState(std::string_view type);

    // Changing to the current state leaves it and enters it again.
    void ChangeState(std::string_view type, const ParamList& param = {});

    // Nothing before the first change.
    StateBase* CurrState() const { return currState.get(); }
    std::optional<std::string_view> CurrStateType() const;

    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::map<std::string, std::shared_ptr<StateBase>, std::less<>> stateMap;
    std::shared_ptr<StateBase> currState;
};

}  // namespace ravlo
