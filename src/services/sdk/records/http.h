// The results of the SDK's own web requests, and the replies of hosts that make requests on its behalf.
#pragma once

#include "services/sdk/records/record.h"

namespace plurn {

// How long a web request of the SDK, or of the game beside it, waits for its answer.
inline constexpr int RequestTimeOutSeconds = 60;

struct HttpGetSuccessResult {
    std::string Data;
    Headers Header;
    int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
    std::string Data;
    Headers Header;
    int64_t StateCode = 0;
};

struct HttpGetRspSuccessResult {
    std::string data;
    Headers header;
    int64_t statusCode = 0;
    PLURN_MEMBERS(data, header, statusCode)
};

struct HttpGetRspErrResult {
    std::string errMsg;
    int64_t errno_ = 0;  // `errno` itself is a macro
    PLURN_MEMBERS(errMsg, errno_)
};

struct HttpGetRsp {
    bool success = false;
    HttpGetRspSuccessResult successResult;
    HttpGetRspErrResult errResult;
    PLURN_MEMBERS(success, successResult, errResult)
};

using HttpPostRspSuccessData = HttpGetRspSuccessResult;
using HttpPostRspErrData = HttpGetRspErrResult;

struct HttpPostRsp {
    bool success = false;
    HttpPostRspSuccessData succesResult;  // spelled as the hosts spell it
    HttpPostRspErrData errResult;
    PLURN_MEMBERS(success, succesResult, errResult)
};

// Where the device is, going by its public address.
struct AreaData {
    std::string country, short_name, province, city, area, isp;
    std::optional<std::string> net;
    std::string ip;
    int64_t code = 0;
    std::string desc;
    PLURN_MEMBERS(country, short_name, province, city, area, isp, net, ip, code, desc)
};

struct VextoAddress {
    std::string ServiceBaseAddress, UserApiBaseAddress, ToolsApiBaseAddress;
    PLURN_MEMBERS(ServiceBaseAddress, UserApiBaseAddress, ToolsApiBaseAddress)
};

}  // namespace plurn
