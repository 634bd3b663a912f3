// Asks a short list of endpoints, one after another, for the device's public address and a trusted time.
#pragma once

#include <deque>

#include "services/sdk/action.h"
#include "services/sdk/records/record.h"

namespace plurn {

class HttpApi {
public:
    struct ServerInfo {
        std::string clientIp;
        int64_t serverTimeMillis = 0;
        int64_t serverTimeSeconds = 0;
        PLURN_MEMBERS(clientIp, serverTimeMillis, serverTimeSeconds)
    };

    struct MiniServerInfoResult {
        bool succeed = false;
        int code = 0;
        std::string codeMsg;
        std::optional<ServerInfo> data;
        PLURN_MEMBERS(succeed, code, codeMsg, data)
    };

    struct AppServerInfoResult {
        int code = 0;
        std::string msg, detail;
        std::optional<ServerInfo> data;
        PLURN_MEMBERS(code, msg, detail, data)
    };

    // The maker's endpoints; each is empty while the build names no server for it.
    static std::string MINI_GAME_SERVER_TIME_URL();
    static std::string APP_SERVER_TIME_URL();
    static std::string OLD_SERVER_TIME_URL();

    // Each of these runs exactly one of its actions, once. `fail` gets the error of the last endpoint.
    static void GetServerInfo(Success<ServerInfo> success, Failure fail);
    static void GetNTP(Success<int64_t> success, Failure fail);
    static void GetIp(Success<std::string> success, Failure fail);

    // Asks the first of `urls`, and goes on to the rest if that fails. `error` is why the one before failed.
    static void TryGetServerInfo(bool isSea, Success<ServerInfo> success, Failure fail, std::deque<std::string> urls,
                                 const std::string& error);

private:
    static inline std::optional<std::string> cachedIp;
};

}  // namespace plurn
