// What a channel fetches from servers and keeps on them. Plain requests, time and place work on every channel.
#pragma once

#include "services/sdk/contract/default.h"
#include "services/sdk/records/archive.h"
#include "services/sdk/records/social.h"
#include "services/sdk/web/vexto_api_response.h"
#include "services/sdk/web/xhttp_client.h"

namespace plurn {

// Combines operations that work on a bare channel with ones that need a platform. Requests, time
// and place run on shared web code, so a channel overrides them only to go its own way. The user
// API, the cloud archive and the snapshots have no such fallback: reads are refused through the
// failure callback, and archive writes are logged and dropped. CloudArchive_Initialize
// nevertheless reports success, so success there does not promise that data can be read.
class NetworkContract : public HttpClientHolder {
public:
    virtual ~NetworkContract() = default;

    // Requests. A time-out is in seconds; 0 means none.
    virtual void HttpGet(const std::string& url, Success<HttpGetSuccessResult> success, Failure fail,
                         const Headers& header, int timeOut);
    virtual void HttpPost(const std::string& url, const std::string& data, Success<HttpPostSuccessResult> success,
                          Failure fail, const Headers& header, int timeOut);
    // The body stays unnamed and out of the log; only the route is written.
    virtual void VextoApi_User(const std::string& route, const Value& /*body*/, Success<VextoApiResponse<>>,
                               Failure fail) {
        Default(__func__, route).Fail(fail, NoSupport);
    }
    // Completes although nothing was fetched, so a caller that waits for the config can go on.
    virtual void RequestRemoteConfig(Action<std::string> complete) { Default(__func__).Complete(complete, ""); }

    // Time and place.
    virtual bool IsSeaApp();
    virtual void GetNTP(Success<int64_t> success, Failure fail);
    virtual void GetIp(Success<std::string> success, Failure fail);
    virtual void GetArea(Success<AreaData> success, Failure fail);

    // The cloud archive.
    virtual void CloudArchive_Initialize(Success<> success, Failure) { Default(__func__).Complete(success); }
    // A caller that has initialised the archive learns here, from NoSupport, that there is none to
    // read.
    virtual void CloudArchive_GetKeys(Success<CloudArchiveGetKeysResult>, Failure fail) {
        Default(__func__).Fail(fail, NoSupport);
    }
    virtual void CloudArchive_GetData(const std::string& key, Success<CloudArchiveGetDateResult>, Failure fail) {
        Default(__func__, key).Fail(fail, NoSupport);
    }
    // Takes no callback, so the caller is not told that nothing was stored. The log gets the key
    // and the version, but not the content.
    virtual void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& /*content*/) {
        Default(__func__, key, version).Ignore();
    }
    virtual void CloudArchive_UploadSync() { Default(__func__).Ignore(); }

    // Snapshots of the saved game.
    virtual void StartSnapshot(Success<SnapshotPlayerInfo>, Failure fail) { Default(__func__).Fail(fail, ""); }
    virtual void LoadSnapshot(Success<std::string>, Failure fail) { Default(__func__).Fail(fail, ""); }
    // The data are kept out of the log, which gets the operation's name alone.
    virtual void SaveSnapshot(const std::string& /*data*/, Success<>, Failure fail) {
        Default(__func__).Fail(fail, "");
    }
};

}  // namespace plurn
