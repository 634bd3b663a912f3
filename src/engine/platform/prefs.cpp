/*
 * Keeps typed values in one store in memory and carries them to and from a SaveFile as a JSON
 * object. Open hands Parse to SaveFile::Read, which fills the store and notes in `loaded` which
 * keys came from disk. The getters look a key up and convert between kinds where the value allows
 * it. The setters go through Set, which marks the store unsaved, and Save writes the whole store
 * while that mark is up. Without an open folder the values stay in memory and Save does nothing.
 */
#include "engine/platform/prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/json_overflow.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/platform/save_file.h"

namespace engine::Prefs {
namespace {

using Value = std::variant<int, float, std::string>;

// A disk that refuses is tried again only now and then, so that it does not cost every frame.
constexpr int SavesSkippedAfterFailure = 300;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    std::optional<SaveFile> file;
    // The file that the values were read from, the keys whose values came from it and have not been written since, and
    // those of them that have been warned about.
    std::string source;
    std::set<std::string, std::less<>> loaded;
    std::set<std::string, std::less<>> warned;
    bool unsaved = false;
    int savesToSkip = 0;
};

Store& TheStore() { return Lasting<Store>(); }

const Value* Find(std::string_view key) {
    const auto& values = TheStore().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    // The variant compares the kind as well as the content, so the integer 12 written over the
    // real 12.0 is a change. An equal value causes no disk write and stays marked as loaded.
    if (const Value* present = Find(key); present && *present == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    if (const auto loaded = store.loaded.find(key); loaded != store.loaded.end()) store.loaded.erase(loaded);
    store.unsaved = true;
}

std::optional<int> WholeInt(double number) {
    constexpr auto Least = static_cast<double>(std::numeric_limits<int>::min());
    constexpr auto Most = static_cast<double>(std::numeric_limits<int>::max());
    // NaN fails the first test, being unequal to itself, and the infinities fail the range tests,
    // so the cast below only sees numbers that fit: 12.0 gives 12, while 12.5 and 3000000000.0
    // give nothing.
    if (std::trunc(number) != number || number < Least || number > Most) return std::nullopt;
    return static_cast<int>(number);
}

// The number that the whole text spells in decimal, without an exponent.
std::optional<int> SpeltInt(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Requiring the parse to end at the last character rejects "12abc" and "12.0"; an empty text
    // or a number beyond int leaves an error.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

std::optional<float> SpeltReal(std::string_view text) {
    float number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, std::chars_format::fixed);
    // In fixed form "1e3" stops at the e and is refused for its rest. The parser does accept "inf"
    // and "nan", so finiteness is tested apart.
    return error == std::errc() && end == last && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> ReadInt(const Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const float* real = std::get_if<float>(&value)) return WholeInt(*real);
    return SpeltInt(std::get<std::string>(value));
}

std::optional<float> ReadReal(const Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return static_cast<float>(*integer);
    if (const float* real = std::get_if<float>(&value)) return *real;
    return SpeltReal(std::get<std::string>(value));
}

// The value as a warning shows it.
std::string Quote(const Value& value) {
    constexpr size_t LongestQuote = 60;
    return std::visit([](const auto& held) { return Json(held).Dump(); }, value).substr(0, LongestQuote);
}

// A conversion that throws Error costs this one value and not the whole file.
std::optional<Value> ToValue(const Json& json) try {
    if (json.IsText()) return json.Text();
    if (json.IsInteger()) return json.As<int>();
    // A whole real stays exact as an integer, which also reads as a real.
    if (const auto whole = WholeInt(json.Number())) return *whole;
    return json.As<float>();
} catch (const Error&) {
    return std::nullopt;
}

// What the game writes: an object whose values are texts and numbers. A list or an object among them means a file of
// another shape, whose values would all be lost if it were read as a save. A null, true or false is only a value that
// cannot be read.
bool IsSave(const Json& saved) {
    return saved.IsObject() && std::ranges::none_of(saved.Fields(), [](const Json::Member& member) {
               return member.value.IsList() || member.value.IsObject();
           });
}

bool Parse(std::string_view contents, const std::string& file) try {
    const Json saved = Json::Parse(WithoutOverflowingNumbers(contents));
    // The shape is checked before the store is touched, and a false answer has SaveFile set the
    // file aside.
    if (!IsSave(saved)) return false;
    Store& store = TheStore();
    store.source = file;
    for (const auto& [key, json] : saved.Fields()) {
        if (auto value = ToValue(json)) {
            store.values.emplace(key, std::move(*value));
            store.loaded.emplace(key);
        } else {
            Log::Warning("ignoring the saved value of \"{}\" in {}: not a text or a number within range", key, file);
            // The value does not enter the store, so the next write would drop it from the file.
            // `file` is set by now, since Open constructs it before reading.
            store.file->KeepCopyBeforeNextWrite();
        }
    }
    return true;
} catch (const Error&) {
    return false;
}

std::string Serialise() {
    Json::Members saved;
    for (const auto& [key, value] : TheStore().values) {
        saved.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    }
    return Json(std::move(saved)).Dump(2) + '\n';
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const auto number = ReadInt(*value)) return *number;
    WarnUnreadable(key, fmt::format("{} is not a 32-bit whole number", Quote(*value)));
    return fallback;
}

float GetReal(std::string_view key, float fallback) {
    const Value* value = Find(key);
    if (!value) return fallback;
    if (const auto number = ReadReal(*value)) return *number;
    WarnUnreadable(key, fmt::format("{} is not a number", Quote(*value)));
    return fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Value* value = Find(key);
    // A null pointer is allowed here: std::get_if answers null for it, so an absent key falls
    // through to the fallback without a warning.
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    if (value) WarnUnreadable(key, fmt::format("{} is not a text", Quote(*value)));
    return std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetReal(std::string_view key, float value) {
    // JSON has no spelling for NaN or infinity.
    if (std::isfinite(value)) {
        Set(key, value);
    } else {
        Log::Error("cannot save {} under \"{}\"", value, key);
    }
}

void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Has(std::string_view key) { return Find(key) != nullptr; }

void EraseAll() {
    TheStore().values.clear();
    TheStore().loaded.clear();
    TheStore().unsaved = true;
}

std::optional<std::string> Describe(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

bool WarnUnreadable(std::string_view key, std::string_view problem) {
    Store& store = TheStore();
    const auto loaded = store.loaded.find(key);
    if (loaded == store.loaded.end() || !store.file) return false;
    if (store.warned.insert(*loaded).second) {
        Log::Warning("cannot read the saved value of \"{}\" in {}: {}", key, store.source, problem);
        store.file->KeepCopyBeforeNextWrite();
    }
    return true;
}

void Open(const std::string& folder) {
    // Saves what belongs to the previous folder and empties the store, because Parse only adds
    // entries. Values set while no folder was open are dropped here too. If the constructor below
    // throws, `file` stays empty and later values live in memory only.
    Close();
    TheStore().file.emplace(folder).Read(Parse);
}

void Save() {
    Store& store = TheStore();
    if (!store.unsaved || !store.file) return;
    // Each call with unsaved values uses up one skip, so after a failed write the next 300 such
    // calls do nothing and the 301st tries again.
    if (store.savesToSkip > 0) {
        --store.savesToSkip;
    } else if (store.file->Write(Serialise())) {
        store.unsaved = false;
    } else {
        store.savesToSkip = SavesSkippedAfterFailure;
    }
}

void Close() {
    Store& store = TheStore();
    // Ends any pause after a failed write, so that this last Save does try the disk.
    store.savesToSkip = 0;
    Save();
    store.file.reset();
    store.values.clear();
    store.source.clear();
    store.loaded.clear();
    store.warned.clear();
    store.unsaved = false;
    // Save may have failed just now and begun a new pause, which must not carry over to the next
    // folder.
    store.savesToSkip = 0;
}

}  // namespace engine::Prefs
