// One-shot and repeating timers, in milliseconds of fixed-step time:
//     TimeManager::Instance().Loop(1000, {this, &MainUICtr::onSecond});
// An owner has at most one timer for each handler. Changes take effect at the end of the next tick.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/owned_action.h"

namespace ravlo {

enum class TimeType { Loop, One };

struct TimeAction {
    TimeType Type;
    double Time;
    double CurTime;
    OwnedAction Handler;
    ParamList Params;
};

class TimeManager final : public engine::Component {
public:
    static TimeManager& Instance();

    void One(int time, OwnedAction handler, ParamList param = {});
    // Time beyond a period is dropped, not carried into the next.
    void Loop(int time, OwnedAction handler, ParamList param = {});
    void AddTimeHandle(int time, OwnedAction handler, TimeType timeType, ParamList param);

    // These two reach live timers only, not those registered since the last tick.
    void ClearTime(engine::Owner owner);
    void ClearTime(const OwnedAction& handler);
    void Clear() { isClear = true; }

    void PauseAll() { isPause = true; }
    void PlayAll() { isPause = false; }

    // One tick.
    void CheckTime();

    void OnFixedStep() override;

private:
    struct OwnerTimes {
        engine::Owner owner;
        std::vector<TimeAction> timers;
    };

    OwnerTimes* TimesOf(engine::Owner owner);
    bool IsLive(const OwnedAction& handler);
    bool IsMarked(const TimeAction& timer) const;
    void Advance(TimeAction& timer);
    void Merge();
    void Delete();

    std::vector<OwnerTimes> times;
    std::vector<TimeAction> toAddTimes;
    std::vector<OwnedAction::Identity> toDeleteTimes;
    bool isPause = false;
    bool isClear = false;
};

}  // namespace ravlo
