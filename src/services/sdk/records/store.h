// Accounts, orders, store products and subscriptions, as the platforms describe them.
#pragma once

#include "framework/util/date_time.h"
#include "services/sdk/action.h"
#include "services/sdk/records/record.h"

namespace plurn {

struct User {
    int64_t last_login_time = 0;
    int64_t user_id = 0;
    std::string name, token;
    PLURN_MEMBERS(last_login_time, user_id, name, token)
};

struct Account {
    PLURN_MEMBERS()
};

struct Product {
    int product_id = 0;
    std::string product_no;
    int price = 0;
    std::string name;
    PLURN_MEMBERS(product_id, product_no, price, name)
};

struct OrderInfo {
    int order_id = 0;
    Product product;
    PLURN_MEMBERS(order_id, product)
};

struct OrderInfoIOS : OrderInfo {
    std::string pay_url;
    PLURN_MEMBERS(order_id, product, pay_url)
};

struct PayOrders {
    int orders_num = 0;
    std::vector<OrderInfo> orders;
    PLURN_MEMBERS(orders_num, orders)
};

enum class ProductInfoType { Consumable = 1, Subscription = 2 };

struct ProductInfo {
    std::string id, name, desc, price, originalPrice;
    Texts offerTags;
    std::string priceCurrencyCode;
    int type = 0;
    PLURN_MEMBERS(id, name, desc, price, originalPrice, offerTags, priceCurrencyCode, type)

    ProductInfoType GetProductInfoType() const { return static_cast<ProductInfoType>(type); }
};

struct ProductInfoArray {
    std::vector<ProductInfo> Products;
    PLURN_MEMBERS(Products)
};

struct SubscribeState {
    std::string productId;
    int64_t expireTime = 0;  // milliseconds since 1970-01-01 UTC
    bool expireVaild = false;
    PLURN_MEMBERS(productId, expireTime, expireVaild)

    // When the subscription ends, by the device's local clock.
    ravlo::DateTime GetExpireDateTime() const { return ravlo::DateTime(expireTime).ToLocal(); }
};

struct SubsidyInfoResult {
    struct SubsidyLevelItem {
        int buyQuantity = 0, money = 0, subsidyMoney = 0, subsidyAfterMoney = 0;
        PLURN_MEMBERS(buyQuantity, money, subsidyMoney, subsidyAfterMoney)
    };

    bool hasSubsidy = false;
    std::vector<SubsidyLevelItem> subsidyItems;
    PLURN_MEMBERS(hasSubsidy, subsidyItems)
};

using RequestProductInfoResult = Action<bool, std::vector<ProductInfo>>;
using RequestSubscribeStatesResult = Action<bool, std::vector<SubscribeState>>;

}  // namespace plurn
