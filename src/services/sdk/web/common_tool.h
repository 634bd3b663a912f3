// Facts about the edition of the app that several parts of the SDK go by.
#pragma once

namespace plurn {

struct CommonTool {
    // Whether this is an overseas edition, which keeps away from the maker's own servers.
    static bool IsSeaApp();
};

}  // namespace plurn
