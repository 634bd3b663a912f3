/*
 * Keeps the skins a player owns, wears, has been offered and has watched videos for, and checks
 * them against the SnackSkinData table. Lists and counts are saved as text, so a change reads the
 * whole value, alters it and writes it back.
 */
#include "framework/saves/shop_info_mode.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/tables/rows.h"
#include "framework/util/parse.h"

namespace ravlo {
namespace {

constexpr int NeverOffered = 99999;  // an Unlockindex from here up

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// Needs at least one row in the table.
int ShopInfoMode::StartingSkin() { return SnackSkinData::GetAllData().at(0).Id; }

int ShopInfoMode::CurrentSkin() const {
    // Read by bare name because the default comes from the table at run time; the lookup below
    // takes the place of a range check.
    const int id = GetItem(SkinIndex, StartingSkin());
    if (SnackSkinData::FindDataById(id)) return id;
    WarnUnreadable(SkinIndex, std::to_string(id));
    return StartingSkin();
}

std::vector<int> ShopInfoMode::GetSkin() const {
    const std::vector<int> owned = GetItem(Skin);
    // The starting skin is not saved until another is added: AddSkin begins with this list, so
    // with a starting skin of 1, adding 5 saves "1;5".
    return owned.empty() ? std::vector{StartingSkin()} : owned;
}

bool ShopInfoMode::HasSkin(int id) const { return Contains(GetSkin(), id); }

void ShopInfoMode::AddSkin(int id) { AppendIfAbsent(Skin, GetSkin(), id); }

void ShopInfoMode::SetUnLockSkin(int id) { AppendIfAbsent(UnLockSkin, GetUnLockSkin(), id); }

int ShopInfoMode::GetUnLockSkinId() const {
    const std::vector<int> offered = GetUnLockSkin();
    const std::vector<int> owned = GetSkin();
    int next = NoSkin;
    int earliest = NeverOffered;
    for (const SnackSkinData& skin : SnackSkinData::GetAllData()) {
        // Starting earliest at NeverOffered lets one comparison drop both the skins never offered
        // and those no earlier than the best so far. Of the indexes 7, 3 and 3, the first 3 wins.
        if (skin.BuyType != "GemVideo" || skin.Show != 1 || skin.Unlockindex >= earliest) continue;
        if (Contains(offered, skin.Id) || Contains(owned, skin.Id)) continue;
        next = skin.Id;
        earliest = skin.Unlockindex;
    }
    return next;
}

std::map<int, int> ShopInfoMode::GetSkinVideo() const {
    std::map<int, int> counts;
    const std::string text = GetItem(SkinVideo);
    for (const std::string_view piece : Split(text, ';')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        // A piece without a colon is passed over with no warning, unlike a pair whose numbers
        // don't parse.
        if (parts.size() < 2) continue;
        const auto id = ParseNumber(parts[0]);
        const auto count = ParseNumber(parts[1]);
        if (id && count) {
            // If an id comes twice, the later count stands.
            counts[*id] = std::clamp(*count, 0, IntKey{}.max);
        } else {
            WarnUnreadable(SkinVideo.name, piece);
        }
    }
    return counts;
}

void ShopInfoMode::SetSkinVideo(const std::map<int, int>& counts) {
    std::string text;
    for (const auto& [id, count] : counts) text += fmt::format("{}{}:{}", text.empty() ? "" : ";", id, count);
    SetItem(SkinVideo, text);
}

void ShopInfoMode::SetIdSkinVideo(int id, int count) {
    std::map<int, int> counts = GetSkinVideo();
    counts[id] = count;
    SetSkinVideo(counts);
}

void ShopInfoMode::AppendIfAbsent(const ListKey& key, std::vector<int> ids, int id) {
    if (Contains(ids, id)) return;
    ids.push_back(id);
    SetItem(key, ids);
}

}  // namespace ravlo
