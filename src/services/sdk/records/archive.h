// The cloud archive's records: versioned texts stored under keys.
#pragma once

#include <utility>

#include "services/sdk/records/record.h"

namespace plurn {

// A key with its version but without the content, so that a listing of keys stays small.
struct ArchiveKeyInfo {
    std::string key;
    int64_t version = 0;
    PLURN_MEMBERS(key, version)
};

// Member names are the JSON names, so the capitals here matter: `Key` and the `key` of
// `VextoArchiveKeyData` are different names.
struct CloudArchiveGetDateResult {
    std::string Key;
    int64_t Version = 0;
    std::string Content;
    PLURN_MEMBERS(Key, Version, Content)
};

struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
    PLURN_MEMBERS(KeyVersion)
};

// The envelope around a payload of type `T`. `data` is held by value, so it exists with its
// defaults even when no payload was read.
template <class T>
struct VextoArchiveModel {
    std::string ret;
    T data{};
    PLURN_MEMBERS(ret, data)
};

struct VextoArchiveKeyData {
    std::string key;
    int64_t version = 0;
    std::string content;
    PLURN_MEMBERS(key, version, content)

    void Set(int64_t newVersion, std::string newContent) {
        // The key stays as it was; only the version and the content are replaced, and always
        // together.
        version = newVersion;
        content = std::move(newContent);
    }
    // The members are plain values, so a later `Set` on the copy leaves this record alone.
    VextoArchiveKeyData Clone() const { return *this; }
};

using VextoArchiveReq64KData = VextoArchiveKeyData;
using GetCloudArchiveDataRspData = VextoArchiveKeyData;

// `count` is a member of its own, and nothing here ties it to the size of `keys`. Code that fills
// the list has to set it too.
struct VextoArchiveReqAllKeyData {
    std::vector<ArchiveKeyInfo> keys;
    int count = 0;
    PLURN_MEMBERS(keys, count)
};

// `data` is present whatever `success` says, so an empty content alone does not tell a failure
// from an empty archive entry.
struct GetCloudArchiveDataRsp {
    bool success = false;
    std::string err;
    GetCloudArchiveDataRspData data;
    PLURN_MEMBERS(success, err, data)
};

struct GetCloudArchiveKeysRsp {
    bool success = false;
    std::string err;
    std::vector<ArchiveKeyInfo> keys;
    PLURN_MEMBERS(success, err, keys)
};

}  // namespace plurn
