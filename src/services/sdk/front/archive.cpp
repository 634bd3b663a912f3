/*
 * Decides whether the configured channel needs the local archive, and starts it. A channel without
 * a binding counts as having no cloud archive. Once `local` is set, the `CloudArchive_` calls go
 * there.
 */
#include "services/sdk/front/archive.h"

#include "services/sdk/config/app_config.h"
#include "services/sdk/config/sdk_bindings.h"

namespace plurn {

bool ArchiveFront::UseLocalHostCloudArchiveServer() {
    const SDKBindingItem* binding = FindBinding(AppConfig::CHANNEL());
    return !binding || !binding->IsSupportCloudArchive;
}

void ArchiveFront::StartLocalArchive() {
    constexpr float UploadInterval = 30;
    SdkLog::Log("[PlurnSdk] 渠道：{} 不支持云存档功能改用本地云存档服务器", NameOf(AppConfig::CHANNEL()));
    local = LocalHostCloudArchiveServer::Instance();
    local->StartServer(UploadInterval);
}

}  // namespace plurn
