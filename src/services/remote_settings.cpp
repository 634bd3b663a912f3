/*
 * Fills the fields of RemoteSettings from texts, by a table that ties a key to a member and a
 * default text. Fill lets the member's type pick the Parse overload. InitConfig goes through the
 * whole table, while SetConfig changes one field and records the text in `given`, which
 * GetConfigById prefers to the default.
 */
#include "services/remote_settings.h"

#include <algorithm>
#include <variant>

#include "engine/core/error.h"
#include "framework/util/parse.h"

namespace ravlo {
namespace {

using Texts = std::vector<std::string>;
using S = RemoteSettings;

struct Entry {
    std::string_view key;
    // The type held here selects the parser, so a member of another type needs both an alternative
    // here and a Parse overload.
    std::variant<std::string S::*, int S::*, Texts S::*, std::vector<int> S::*> field;
    std::string_view def;
};

// InitConfig parses these defaults like given values, so they replace the initialisers in the
// class: BountyFreeCount starts at 0 and becomes -1.
constexpr Entry Entries[] = {
    {"SkinAdTime", &S::SkinAdTime, "0"},
    {"zengsongTime", &S::zengsongTime, "0"},
    {"Blacklist_openid", &S::BlacklistOpenid, ""},
    {"GameAddTimeCount", &S::GameAddTimeCount, "0"},
    {"GameAddTimeSecond", &S::GameAddTimeSecond, "1"},
    {"BountyAddTimeCount", &S::BountyAddTimeCount, "0"},
    {"BountyAddTimeSecond", &S::BountyAddTimeSecond, "1"},
    {"CityAddTimeCount", &S::CityAddTimeCount, "0"},
    {"CityAddTimeSecond", &S::CityAddTimeSecond, "1"},
    {"MainVideoToast", &S::MainVideoToast, "1"},
    {"MainProp", &S::MainProp, "0"},
    {"BimbalFreeCount", &S::BimbalFreeCount, "0"},
    {"EndlessFreeCount", &S::EndlessFreeCount, "0"},
    {"BountyFreeCount", &S::BountyFreeCount, "-1"},
    {"GameOverMode", &S::GameOverMode, "0"},
    {"GamingProp", &S::GamingProp, "0"},
    {"RewardMultiple", &S::RewardMultiple, "0"},
    {"limited", &S::limited, "90"},
    {"bounty", &S::bounty, "90"},
    {"city", &S::city, "90"},
    {"reviveTime", &S::reviveTime, "10"},
    {"VideoIconStatus", &S::VideoIconStatus, "0"},
    {"PopAdTimer", &S::PopAdTimer, "0"},
    {"IngRefresh", &S::IngRefresh, ""},
    {"BossLevels", &S::BossLevels, ""},
};

void Parse(std::string_view text, std::string& field) { field = text; }

void Parse(std::string_view text, int& field) {
    const std::optional<int> number = ParseNumber(text);
    // The throw comes before the assignment, so a malformed number leaves the field as it was.
    field = number ? *number : throw engine::Error("\"{}\" is not a whole number", text);
}

// Empty pieces are kept, because readers go by position.
void Parse(std::string_view text, Texts& field) {
    // Starts with one empty piece, to which characters are added: "1;;3" gives "1", "" and "3",
    // and an empty text gives one empty piece.
    field = {""};
    for (const char character : text) character == ';' ? field.push_back("") : field.back().push_back(character);
}

void Parse(std::string_view text, std::vector<int>& field) {
    Texts pieces;
    // An empty text must give an empty list, as for the default of BossLevels; splitting it would
    // yield one empty piece to be read as a number.
    if (!text.empty()) Parse(text, pieces);
    // Collected apart from the field, so a bad piece does not leave a half-filled list.
    std::vector<int> numbers;
    for (const std::string& piece : pieces) Parse(piece, numbers.emplace_back());
    field = numbers;
}

void Fill(RemoteSettings& settings, const Entry& entry, std::string_view text) {
    engine::Within(entry.key, [&] { std::visit([&](auto field) { Parse(text, settings.*field); }, entry.field); });
}

}  // namespace

RemoteSettings::RemoteSettings() {
    for (const Entry& entry : Entries) {
        // Numbers have initialisers in the class, but texts would be empty and fail comparisons
        // with "0" until InitConfig. The lists stay empty until then.
        if (std::holds_alternative<std::string S::*>(entry.field)) Fill(*this, entry, entry.def);
    }
}

void RemoteSettings::InitConfig() {
    for (const Entry& entry : Entries) Fill(*this, entry, GetConfigById(entry.key, entry.def));
}

std::string RemoteSettings::GetConfigById(std::string_view key, std::string_view def) const {
    const auto value = given.find(key);
    return value == given.end() ? std::string(def) : value->second;
}

void RemoteSettings::SetConfig(std::string_view key, std::string_view value) {
    const auto* entry = std::ranges::find(Entries, key, &Entry::key);
    if (entry == std::end(Entries)) throw engine::Error("the remote configuration has no key \"{}\"", key);
    Fill(*this, *entry, value);
    // Recorded after Fill has succeeded, so a value that does not parse is not met again by
    // InitConfig.
    given[std::string(key)] = value;
}

}  // namespace ravlo
