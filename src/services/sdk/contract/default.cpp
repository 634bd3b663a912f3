#include "services/sdk/contract/default.h"

namespace plurn {

void Default::Note(std::string_view line) { SdkLog::Log("[BaseSdk] {}", line); }

void Default::Log(std::string_view outcome) const { SdkLog::Log("[BaseSdk] {} {}{}", operation, outcome, arguments); }

}  // namespace plurn
