// What the SDK needs of the app's Android activity. An Android build installs its own; this base stands in for it
// everywhere else, with no methods to call and no packaged assets.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plurn {

class Activity {
public:
    virtual ~Activity() = default;

    static Activity& Current() { return *Installed(); }
    static void Install(std::shared_ptr<Activity> activity) { Installed() = std::move(activity); }

    virtual void CallMethod(const std::string& /*name*/, const std::string& /*argument*/) {}
    // The entries of one folder of the assets packaged with the app.
    virtual std::vector<std::string> ListAssets(const std::string& /*dir*/) { return {}; }

private:
    static std::shared_ptr<Activity>& Installed() {
        static auto activity = std::make_shared<Activity>();
        return activity;
    }
};

}  // namespace plurn
