/*
 * Writes the log line; each argument already begins with its own space.
 */
#include "services/sdk/contract/default.h"

namespace plurn {

void Default::Log(std::string_view outcome) const { SdkLog::Log("[BaseSdk] {} {}{}", operation, outcome, arguments); }

}  // namespace plurn
