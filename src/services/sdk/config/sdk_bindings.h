// Which class serves each distribution channel. A build contains the classes of only a few.
#pragma once

#include "services/sdk/config/app_channel.h"

namespace plurn {

struct SDKBindingItem {
    const char* ClassFullName;
    bool IsSupportCloudArchive;  // whether the platform keeps a cloud archive itself
    const char* Abbreviation;    // for the version code
};

// Null for a number that no channel has.
const SDKBindingItem* FindBinding(AppChannel channel);

}  // namespace plurn
