#include "framework/events/state_machine.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/events/event_manager.h"
#include "framework/events/time_manager.h"

namespace ravlo {
namespace {

namespace Log = engine::Log;

void CleanUpAfter(const StateBase& state) {
    EventManager_::Instance().RemoveCallAllListener(state);
    TimeManager::Instance().ClearTime(state);
}

}  // namespace

void StateMachineBase::AddState(std::shared_ptr<StateBase> state) {
    const auto [entry, isNew] = stateMap.try_emplace(state->StateType, std::move(state));
    if (!isNew) Log::Warning("状态机已经存在{}类型的状态，无法添加。", entry->first);
}

void StateMachineBase::UpdateState(std::shared_ptr<StateBase> state) {
    const auto found = stateMap.find(state->StateType);
    if (found == stateMap.end()) return Log::Warning("状态机不存在{}状态，无法更新。", state->StateType);
    found->second = std::move(state);
}

void StateMachineBase::RemoveState(std::string_view type) {
    if (stateMap.erase(std::string(type)) == 0) Log::Warning("状态机不存在{}状态，无法删除。", type);
}

void StateMachineBase::ChangeState(std::string_view type, const ParamList& param) {
    const auto found = stateMap.find(type);
    if (found == stateMap.end()) return Log::Warning("状态机不存在{}状态，无法更换。", type);
    if (const auto left = std::exchange(currState, found->second)) {
        left->OnLeave(param);
        CleanUpAfter(*left);
    }
    // Held, here and below, because a state may remove and leave itself.
    const auto entered = currState;
    entered->OnEnter(param);
}

std::optional<std::string_view> StateMachineBase::CurrStateType() const {
    return currState ? std::optional<std::string_view>(currState->StateType) : std::nullopt;
}

void StateMachineBase::OnUpdate() {
    if (const auto running = currState) running->OnUpdate();
}

void StateMachineBase::OnDestroy() {
    for (const auto& entry : stateMap) CleanUpAfter(*entry.second);
}

}  // namespace ravlo
