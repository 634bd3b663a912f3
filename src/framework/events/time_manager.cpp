#include "framework/events/time_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/util/kept_instance.h"

namespace ravlo {
namespace {

constexpr float TickMilliseconds = engine::Time::FixedDelta * 1000.0f;

bool Holds(const std::vector<TimeAction>& timers, const OwnedAction& handler) {
    return std::ranges::find(timers, handler, &TimeAction::Handler) != timers.end();
}

}  // namespace

TimeManager& TimeManager::Instance() { return KeptInstance<TimeManager>("TimeManager"); }

void TimeManager::One(int time, OwnedAction handler, ParamList param) {
    AddTimeHandle(time, std::move(handler), TimeType::One, std::move(param));
}

void TimeManager::Loop(int time, OwnedAction handler, ParamList param) {
    AddTimeHandle(time, std::move(handler), TimeType::Loop, std::move(param));
}

void TimeManager::AddTimeHandle(int time, OwnedAction handler, TimeType timeType, ParamList param) {
    if (IsLive(handler) || Holds(toAddTimes, handler)) return engine::Log::Info("请不要重复注册计时器");
    toAddTimes.push_back({timeType, static_cast<double>(time), 0, std::move(handler), std::move(param)});
}

void TimeManager::ClearTime(engine::Owner owner) {
    const OwnerTimes* owned = TimesOf(owner);
    if (!owned) return;
    for (const TimeAction& timer : owned->timers) toDeleteTimes.push_back(timer.Handler.Id());
}

void TimeManager::ClearTime(const OwnedAction& handler) {
    if (IsLive(handler)) toDeleteTimes.push_back(handler.Id());
}

void TimeManager::OnFixedStep() {
    if (!isPause) CheckTime();
}

void TimeManager::CheckTime() {
    for (OwnerTimes& owned : times) {
        for (TimeAction& timer : owned.timers) Advance(timer);
    }
    Merge();
    Delete();
    if (std::exchange(isClear, false)) times.clear();
}

TimeManager::OwnerTimes* TimeManager::TimesOf(engine::Owner owner) {
    const auto found = std::ranges::find(times, owner, &OwnerTimes::owner);
    return found == times.end() ? nullptr : &*found;
}

bool TimeManager::IsLive(const OwnedAction& handler) {
    const OwnerTimes* owned = TimesOf(handler.GetOwner());
    return owned && Holds(owned->timers, handler);
}

bool TimeManager::IsMarked(const TimeAction& timer) const {
    return std::ranges::find(toDeleteTimes, timer.Handler.Id()) != toDeleteTimes.end();
}

void TimeManager::Advance(TimeAction& timer) {
    timer.CurTime += TickMilliseconds;
    if (timer.CurTime < timer.Time || IsMarked(timer)) return;
    engine::Guarded(timer.Handler.GetOwner(), [&] { timer.Handler(timer.Params); });
    timer.CurTime = 0;
    if (timer.Type == TimeType::One) toDeleteTimes.push_back(timer.Handler.Id());
}

void TimeManager::Merge() {
    for (TimeAction& timer : toAddTimes) {
        const engine::Owner owner = timer.Handler.GetOwner();
        OwnerTimes* owned = TimesOf(owner);
        if (!owned) owned = &times.emplace_back(owner);
        owned->timers.push_back(std::move(timer));
    }
    toAddTimes.clear();
}

void TimeManager::Delete() {
    for (OwnerTimes& owned : times) {
        std::erase_if(owned.timers, [this](const TimeAction& timer) { return IsMarked(timer); });
    }
    // An owner keeps its place in the walk while it lives, even with no timer left.
    std::erase_if(times, [](const OwnerTimes& owned) { return !owned.owner.IsAlive(); });
    toDeleteTimes.clear();
}

}  // namespace ravlo
