/*
 * Stores a model's values in Prefs under the model's name followed by the key's. The typed calls
 * add ranges and parsing on top of the calls by bare name. With Remote set, a write goes to the
 * Host's storage too, and a read asks that storage first, falling back on Prefs when it has no
 * text or, for a number, none that parses.
 */
#include "framework/saves/mode_base.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "framework/util/host.h"
#include "framework/util/parse.h"

namespace ravlo {

namespace Prefs = engine::Prefs;

int ModeBase::GetItem(const IntKey& key) const { return std::clamp(GetItem(key.name, key.initial), key.min, key.max); }

TimeStamp ModeBase::GetItem(const StampKey& key) const {
    const std::string text = GetItem(key.name, std::to_string(NoTimeStamp));
    const auto stamp = ParseNumber<TimeStamp>(text);
    // Text that is no number and a number that is no valid date end alike, as NoTimeStamp.
    if (stamp && DateTime(*stamp).IsValid()) return *stamp;
    WarnUnreadable(key.name, text);
    return NoTimeStamp;
}

void ModeBase::SetItem(const IntKey& key, int value) { SetItem(key.name, std::clamp(value, key.min, key.max)); }

void ModeBase::SetItem(const ListKey& key, const std::vector<int>& ids) {
    SetItem(key.name, fmt::format("{}", fmt::join(ids, ";")));
}

int ModeBase::AddItem(const IntKey& key, int amount) {
    // Summed in 64 bits, since an int could overflow before the clamp. In the default range
    // 999,999,990 + 20 gives 999,999,999.
    const auto sum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetItem(key)} + amount, key.min, key.max));
    SetItem(key.name, sum);
    return sum;
}

int ModeBase::GetItem(std::string_view key, int def) const {
    return ParseNumber<int>(RemoteText(key)).value_or(Prefs::GetInt(StoredKey(key), def));
}

float ModeBase::GetItem(std::string_view key, float def) const {
    return ParseNumber<float>(RemoteText(key)).value_or(Prefs::GetReal(StoredKey(key), def));
}

std::string ModeBase::GetItem(std::string_view key, std::string_view def) const {
    const std::string remote = RemoteText(key);
    return remote.empty() ? Prefs::GetText(StoredKey(key), def) : remote;
}

void ModeBase::SetItem(std::string_view key, int value) {
    Prefs::SetInt(StoredKey(key), value);
    Mirror(key, fmt::to_string(value));
}

void ModeBase::SetItem(std::string_view key, float value) {
    Prefs::SetReal(StoredKey(key), value);
    Mirror(key, fmt::to_string(value));
}

void ModeBase::SetItem(std::string_view key, std::string_view value) {
    Prefs::SetText(StoredKey(key), value);
    Mirror(key, value);
}

// A bad piece costs only itself: "3;x;7" yields 3 and 7 and a warning about "x".
std::vector<int> ModeBase::ParseList(const ListKey& key, std::string_view text) const {
    std::vector<int> ids;
    for (const std::string_view piece : Split(text, ';')) {
        if (const auto id = ParseNumber(piece)) {
            ids.push_back(*id);
        } else {
            WarnUnreadable(key.name, piece);
        }
    }
    return ids;
}

void ModeBase::WarnUnreadable(std::string_view key, std::string_view text) const {
    // With Remote set, the text may have come from the Host, so the warning about the saved file
    // would not fit.
    if (!Remote && Prefs::WarnUnreadable(StoredKey(key), fmt::format("ignoring \"{}\"", text))) return;
    // Static because models are made afresh wherever they are needed and could not remember what
    // was warned about.
    static std::set<std::string> warned;
    const auto [storedKey, isFirst] = warned.insert(StoredKey(key));
    if (isFirst) engine::Log::Warning("Ignoring \"{}\" in the saved value {}", text, *storedKey);
}

// GiftMode and CoinGiftMode share the key GiftTime, yet save it as "GiftModeGiftTime" and
// "CoinGiftModeGiftTime". Changing either part cuts the player off from the values already saved.
std::string ModeBase::StoredKey(std::string_view key) const { return std::string(GetModeName()).append(key); }

std::string ModeBase::RemoteText(std::string_view key) const {
    return Remote ? Host::Current().GetStorage(StoredKey(key)) : std::string();
}

void ModeBase::Mirror(std::string_view key, std::string_view text) const {
    if (Remote) Host::Current().SetStorage(StoredKey(key), text);
}

}  // namespace ravlo
