/*
 * Works out a skin's terms from its table row and the saves, testing ownership first.
 */
#include "ui/menu/skin_terms.h"

#include <algorithm>

#include "framework/saves/shop_info_mode.h"
#include "services/sdk_manager.h"

namespace ravlo {

SkinTerms SkinTerms::Of(const SnackSkinData& skin) {
    const ShopInfoMode shop;
    if (shop.HasSkin(skin.Id)) return {Kind::Owned};
    if (skin.BuyType == "Video") {
        // The setting "0" cuts the price to a single video, whatever the table asks.
        const int needed = SDKManager::Instance().SkinAdTime == "0" ? 1 : skin.Spend;
        return {Kind::Videos, needed, shop.GetIdSkinVideo(skin.Id)};
    }

    const int played = shop.GetItem(ShopInfoMode::UnLockSkinCount);
    const bool isUnlocked =
        played == ShopInfoMode::MatchesToUnlock || std::ranges::count(shop.GetUnLockSkin(), skin.Id) > 0;
    if (skin.BuyType != "GemVideo" || isUnlocked) return {Kind::Gems, skin.Spend};
    // Only the skin next in line profits from matches played. If five were needed and two played,
    // it would show 3 and other locked skins 5.
    return {Kind::Matches, ShopInfoMode::MatchesToUnlock - (skin.Id == shop.GetUnLockSkinId() ? played : 0)};
}

}  // namespace ravlo
