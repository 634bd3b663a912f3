// Other games that a channel offers to the player: push items and cross-promotion.
#pragma once

#include "services/sdk/records/record.h"

namespace plurn {

struct MPushContent {
    std::string name, icon;
    int64_t content_id = 0;
    PLURN_MEMBERS(name, icon, content_id)
};

struct MPushReqItemsData {
    std::vector<MPushContent> contents;
    PLURN_MEMBERS(contents)
};

struct MPushReqItemsRsp {
    bool success = false;
    MPushReqItemsData result;
    std::string err;
    PLURN_MEMBERS(success, result, err)
};

struct MPushClickItemRsp {
    bool success = false;
    std::string err;
    PLURN_MEMBERS(success, err)
};

struct CrossInfo {
    std::string type, name, package, pic, desc;
    int weight = 0;
    bool isInstall = false;
    PLURN_MEMBERS(type, name, package, pic, desc, weight, isInstall)
};

}  // namespace plurn
