/*
 * Keeps the archive in two copies: writes go to `cache`, reads come from `cloud`, and UploadSync
 * copies the first over the second and saves it to the preferences. Outside editor mode a write
 * synchronises at once; in editor mode it waits for OnUpdate or an explicit upload. StartServer
 * must come first, because it loads the stored records that the next upload would otherwise
 * overwrite.
 */
#include "services/sdk/archive/local_archive.h"

#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "framework/util/kept_instance.h"
#include "services/sdk/plurn_sdk.h"

namespace plurn {

std::string LocalHostCloudArchive::ToJson() const { return XJson::ToJson(Data); }

void LocalHostCloudArchive::FromJson(std::string_view content) {
    Data = XJson::TryFromJson<decltype(Data)>(content).value_or(decltype(Data)());
}

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
    return ravlo::KeptInstance<LocalHostCloudArchiveServer>("本地云存档模拟");
}

void LocalHostCloudArchiveServer::StartServer(float autoSyncTime) {
    constexpr float ShortestInterval = 1, FallbackInterval = 5;
    IsEditorMode = false;
    cloud.FromJson(engine::Prefs::GetText(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY));
    // UploadSync replaces the cloud as a whole, so the cache must start with all stored records.
    cache = cloud;
    currentTime = 0;
    // An interval under 1 becomes 5, not 1: 0.5 gives 5, while 1 stays 1.
    AutoSyncTime = autoSyncTime < ShortestInterval ? FallbackInterval : autoSyncTime;
    isRunning = true;
    modify = false;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version, const std::string& content) {
    // Versions are not compared, so a lower one replaces a higher.
    cache.Data[key] = {key, version, content};
    modify = true;
    if (!IsEditorMode) UploadSync();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, Success<CloudArchiveGetDateResult> success,
                                          Failure fail) const {
    // Outside editor mode this is false even before StartServer, so `fail` does not run there.
    if (IsUnreachable()) return Call(fail, "连接服务器失败！");
    const auto item = cloud.Data.find(key);
    Call(success, item == cloud.Data.end() ? CloudArchiveGetDateResult{.Key = key} : item->second);
}

void LocalHostCloudArchiveServer::GetKeys(Success<CloudArchiveGetKeysResult> success, Failure fail) const {
    if (IsUnreachable()) return Call(fail, "访问服务器失败！");
    CloudArchiveGetKeysResult keys;
    for (const auto& [key, item] : cloud.Data) keys.KeyVersion.push_back({key, item.Version});
    Call(success, keys);
}

void LocalHostCloudArchiveServer::UploadSync() {
    if (IsEditorMode) PlurnSdk::InvokeOnCloudArchiveSyncBegin();
    cloud = cache;
    modify = false;
    engine::Prefs::SetText(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY, cloud.ToJson());
    if (IsEditorMode) PlurnSdk::InvokeOnCloudArchiveSyncEnd();
}

void LocalHostCloudArchiveServer::TryAutoUploadSync() {
    if (modify) UploadSync();
}

void LocalHostCloudArchiveServer::OnUpdate() {
    if (!IsEditorMode || !isRunning) return;
    currentTime += engine::Time::Delta();
    if (currentTime <= AutoSyncTime) return;
    // Restarts even when nothing waits, so a write is uploaded at the end of the running interval:
    // with 5 seconds, one made at 4 waits about 1 more.
    currentTime = 0;
    TryAutoUploadSync();
}

}  // namespace plurn
