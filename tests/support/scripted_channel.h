// A channel whose videos a test plays by hand. Install it before anything has used the SDK:
//     auto& channel = test::ScriptedChannel::Install();
//     Tap("reviveBtn");        // the video is now pending, for as long as the test likes
//     channel.FinishVideo();   // or FailVideo(); or set videoReady = false beforehand
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/sdk/base_sdk.h"
#include "services/sdk/config/app_config.h"
#include "services/sdk/config/sdk_bindings.h"
#include "services/sdk/plurn_sdk.h"

namespace test {

// Makes a new `Channel` the class behind the configured channel number.
template <class Channel>
Channel& InstallChannel() {
    if (plurn::PlurnSdk::HasInstance()) throw std::logic_error("the SDK has already built its channel");
    const auto channel = std::make_shared<Channel>();
    const plurn::SDKBindingItem* binding = plurn::FindBinding(plurn::AppConfig::CHANNEL());
    plurn::ClassRegistry::Register(binding->ClassFullName, [channel] { return channel; });
    return *channel;
}

class ScriptedChannel : public plurn::BaseSdk {
public:
    using Action = plurn::Action<>;

    static ScriptedChannel& Install() { return InstallChannel<ScriptedChannel>(); }

    // These two end the oldest pending video, and throw when there is none.
    void FinishVideo() { plurn::Call(TakeVideo().success); }
    void FailVideo() { plurn::Call(TakeVideo().fail); }
    size_t PendingVideos() const { return videos.size(); }

    bool startSucceeds = true;
    bool loginSucceeds = true;
    bool videoReady = true;
    bool interstitialReady = false;
    bool hasMoreGame = false;
    // What the game has asked for, in order: "video advideo", "interstitial adinner", "banner", "vibrate 500"...
    std::vector<std::string> requests;

    void OnCreate() override {}
    void InitSdk(Action success, Action fail) override { plurn::Call(startSucceeds ? success : fail); }
    void Login(Action success, Action fail) override { plurn::Call(loginSucceeds ? success : fail); }

    bool HasVideo() override { return videoReady; }
    void ShowVideo(const std::string& scene, Action success, Action fail) override {
        requests.push_back("video " + scene);
        videos.push_back({success, fail});
    }

    bool HasInters() override { return interstitialReady; }
    void ShowInters(const std::string& scene, Action) override { requests.push_back("interstitial " + scene); }
    void ShowBanner(plurn::BannerType) override { requests.emplace_back("banner"); }
    void PhoneVibrate(const std::string& type) override { requests.push_back("vibrate " + type); }
    bool HasMoreGame() override { return hasMoreGame; }
    void OpenMoreGame() override { requests.emplace_back("more games"); }

private:
    struct Video {
        Action success, fail;
    };

    Video TakeVideo() {
        Video oldest = videos.at(0);
        videos.pop_front();
        return oldest;
    }

    std::deque<Video> videos;
};

}  // namespace test
