// The cloud archive of a channel whose platform has none: the records live in the device's preferences.
#pragma once

#include "engine/scene/component.h"
#include "services/sdk/action.h"
#include "services/sdk/records/archive.h"

namespace plurn {

struct LocalHostCloudArchive {
    using DataItem = CloudArchiveGetDateResult;

    std::string ToJson() const;
    // A text that does not read gives an empty archive.
    void FromJson(std::string_view content);

    std::map<std::string, DataItem> Data;
};

class LocalHostCloudArchiveServer final : public engine::Component {
public:
    static constexpr std::string_view KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY =
        "PLURN_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

    static LocalHostCloudArchiveServer& Instance();

    void StartServer(float autoSyncTime);

    void SetData(const std::string& key, int64_t version, const std::string& content);
    // A key that is not stored reads as version 0 with no content.
    void GetData(const std::string& key, Success<CloudArchiveGetDateResult> success, Failure fail) const;
    void GetKeys(Success<CloudArchiveGetKeysResult> success, Failure fail) const;

    void UploadSync();
    void TryAutoUploadSync();

    void OnUpdate() override;

    // For development, set after StartServer: acts out a real cloud, where a write can be read only once it has been
    // synchronised.
    bool IsEditorMode = false;
    float AutoSyncTime = 30;

private:
    bool IsUnreachable() const { return IsEditorMode && !isRunning; }

    LocalHostCloudArchive cloud;
    LocalHostCloudArchive cache;  // the cloud with the writes that wait for it
    bool isRunning = false;
    bool modify = false;
    float currentTime = 0;
};

}  // namespace plurn
