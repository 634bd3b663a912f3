/*
 * Decides whether the expert mode is on from the gap between two video timestamps.
 */
#include "modes/expert_switches.h"

#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr TimeStamp ShortestGapMs = -473;
constexpr TimeStamp GapLimitMs = 7913;

}  // namespace

bool ExpertSwitches::DaRen() {
    const SDKManager& sdk = SDKManager::Instance();
    if (sdk.LastVideoTime == NoTimeStamp || sdk.LastVideoSuccessTime == NoTimeStamp) return false;
    const TimeStamp gap = sdk.LastVideoSuccessTime - sdk.LastVideoTime;
    // The success may be stamped slightly before the opening: gaps of -473 and 7912 pass, 7913
    // does not.
    return gap >= ShortestGapMs && gap < GapLimitMs;
}

}  // namespace ravlo
