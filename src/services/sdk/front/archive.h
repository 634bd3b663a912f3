// The front object's saved games: the cloud archive, local where the platform has none, and the platform's snapshots.
#pragma once

#include "services/sdk/archive/local_archive.h"
#include "services/sdk/event.h"
#include "services/sdk/front/channel_link.h"

namespace plurn {

// Sends each cloud archive call to one of two places: the local server if `StartLocalArchive` has
// set `local`, otherwise the channel through `Forward`. Snapshots go to the channel in either
// case. The sync events are static and are raised from outside through the two `Invoke` methods.
class ArchiveFront : protected virtual ChannelLink {
public:
    static inline Event<> OnCloudArchiveSyncBeginEvent, OnCloudArchiveSyncEndEvent;
    static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Raise(); }
    static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Raise(); }

    // Whether the configured channel lacks a cloud archive of its own.
    static bool UseLocalHostCloudArchiveServer();

    // The local archive reports success at once. With neither a local archive nor a channel, no
    // action runs.
    void CloudArchive_Initialize(Success<> success, Failure fail) {
        local ? Call(success) : Forward(&BaseSdk::CloudArchive_Initialize, success, fail);
    }
    void CloudArchive_GetKeys(Success<CloudArchiveGetKeysResult> success, Failure fail) {
        local ? local->GetKeys(success, fail) : Forward(&BaseSdk::CloudArchive_GetKeys, success, fail);
    }
    void CloudArchive_GetData(const std::string& key, Success<CloudArchiveGetDateResult> success, Failure fail) {
        local ? local->GetData(key, success, fail) : Forward(&BaseSdk::CloudArchive_GetData, key, success, fail);
    }
    // Takes no actions, so the caller is not told here whether the write succeeded.
    void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
        local ? local->SetData(key, version, content) : Forward(&BaseSdk::CloudArchive_SetData, key, version, content);
    }
    void CloudArchive_UploadSync() { local ? local->UploadSync() : Forward(&BaseSdk::CloudArchive_UploadSync); }

    void StartSnapshot(Success<SnapshotPlayerInfo> success, Failure fail) {
        Forward(&BaseSdk::StartSnapshot, success, fail);
    }
    void LoadSnapshot(Success<std::string> success, Failure fail) { Forward(&BaseSdk::LoadSnapshot, success, fail); }
    void SaveSnapshot(const std::string& data, Success<> success, Failure fail) {
        Forward(&BaseSdk::SaveSnapshot, data, success, fail);
    }

protected:
    // Has to run before the first `CloudArchive_` call; earlier calls would go to the channel
    // instead.
    void StartLocalArchive();

private:
    // Doubles as the switch between the two archives: while it is empty, the channel is used.
    engine::Handle<LocalHostCloudArchiveServer> local;
};

}  // namespace plurn
