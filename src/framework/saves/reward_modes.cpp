/*
 * Maps a reward type to its saved list of claims; an unknown type reads as an empty list and is
 * not written.
 */
#include "framework/saves/reward_modes.h"

namespace ravlo {
namespace {

const ListKey* ClaimsOf(std::string_view type) {
    if (type == MileageInfoMode::Free) return &MileageInfoMode::FreeReward;
    if (type == MileageInfoMode::Video) return &MileageInfoMode::VideoReward;
    return nullptr;
}

}  // namespace

std::vector<int> MileageInfoMode::GetIndex(std::string_view type) const {
    const ListKey* claims = ClaimsOf(type);
    return claims ? GetItem(*claims) : std::vector<int>();
}

void MileageInfoMode::SetIndex(std::string_view type, int index) {
    const ListKey* claims = ClaimsOf(type);
    if (!claims) return;
    // Appends to the raw text, so pieces that don't parse are kept: "1;2" and 5 become "1;2;5".
    // Repeats are not filtered out.
    const std::string stored = GetItem(claims->name, "");
    SetItem(claims->name, stored + (stored.empty() ? "" : ";") + std::to_string(index));
}

}  // namespace ravlo
