// Loads all configuration tables at start-up and says when the last has arrived.
#pragma once

#include "engine/core/signal.h"
#include "framework/util/singleton.h"

namespace ravlo {

class DataManager : public Singleton<DataManager> {
public:
    static constexpr int DataCount = 11;

    static void Init();
    // Counts one table as loaded.
    static void Complete();
    static bool IsComplete() { return completeCount >= DataCount; }

    static inline engine::Signal<> CompleteHandler;

private:
    static inline int completeCount = 0;
};

}  // namespace ravlo
