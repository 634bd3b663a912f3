// The one door between the game and the platform's services. It also carries the remote configuration, and answers for
// the host features that this build lacks.
#pragma once

#include "framework/saves/settings_model.h"
#include "framework/util/date_time.h"
#include "framework/util/singleton.h"
#include "services/action_list.h"
#include "services/host_features.h"
#include "services/remote_settings.h"

namespace ravlo {

struct VibrateShortType {
    static constexpr std::string_view heavy = "heavy";
    static constexpr std::string_view medium = "medium";
    static constexpr std::string_view light = "light";
};

class SDKManager : public Singleton<SDKManager>, public RemoteSettings, public HostFeatures {
public:
    // Starts the SDK, logs in and fills the remote configuration. A failed step does not hold up the next.
    engine::Task<> Init();
    engine::Task<bool> InitSdk();
    engine::Task<bool> Login();
    void InitChannel();

    // Runs `overcallback` when the video was watched to its end, `failcallback` when it was not, and `noVideo` when
    // none is ready. That may be before this returns, or long after the caller has gone.
    void ShowVideo(Action overcallback, Action failcallback = {}, Action noVideo = {});
    void OpenVideo();
    void SuccessVideo();

    // An interstitial, if one is ready. ShowInter keeps a failure from its caller.
    void ShowInner();
    void ShowInter();
    void ShowBanner();
    void HideBanner();

    // If the player's settings allow it. Channels know one strength only.
    void Vibrate(std::string_view vibrateShortType);

    // Features of the channel by name: "HasMoreGame" and "OpenMoreGame".
    bool CheckChannel(std::string_view type);
    void TriggerSDK(std::string_view type);

    // An analytics event. Only its name goes anywhere, and only to the log.
    void Event(std::string_view eventName, const EventValues& properties = {});

    // The actions for the app's return to the foreground. No host of this build reports one.
    void AddOnShowList(const OwnedAction& action) { OnShowList.Add(action); }
    void RemoveShowList(const OwnedAction& action) { OnShowList.Remove(action); }
    void ClearShowList() { OnShowList.Clear(); }
    void InitOnShow() {}

    // The state of this run; none of it is saved.
    bool IsInitFinish = false;  // the login has succeeded
    bool HasGameed = false;     // the player has come back from a match
    int GameCount = 0;          // matches started
    int VideoOverCount = 0;
    TimeStamp LastVideoTime = NoTimeStamp;
    TimeStamp LastVideoSuccessTime = NoTimeStamp;
    ActionList OnShowList;

private:
    SettingsModel settingsModel;
};

}  // namespace ravlo
