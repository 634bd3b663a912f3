#include "engine/platform/prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <variant>

#include "engine/core/json.h"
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
    if (const Value* present = Find(key); present && *present == value) return;
    TheStore().values.insert_or_assign(std::string(key), std::move(value));
    TheStore().unsaved = true;
}

std::optional<Value> ToValue(const Json& json) try {
    if (json.IsText()) return json.Text();
    return json.IsInteger() ? Value(json.As<int>()) : Value(json.As<float>());
} catch (const Error&) {
    return std::nullopt;
}

bool Parse(std::string_view contents) try {
    const Json saved = Json::Parse(contents);
    for (const auto& [key, json] : saved.Fields()) {
        if (auto value = ToValue(json)) {
            TheStore().values.emplace(key, std::move(*value));
        } else {
            Log::Warning("ignoring the saved value of \"{}\": not a text or a number within range", key);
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
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float GetReal(std::string_view key, float fallback) {
    const Value* value = Find(key);
    if (const int* integer = std::get_if<int>(value)) return static_cast<float>(*integer);
    const float* real = std::get_if<float>(value);
    return real ? *real : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetReal(std::string_view key, float value) {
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
    TheStore().unsaved = true;
}

std::optional<std::string> Describe(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

void Open(const std::string& folder) {
    Close();
    TheStore().file.emplace(folder).Read(Parse);
}

void Save() {
    Store& store = TheStore();
    if (!store.unsaved || !store.file) return;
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
    store.savesToSkip = 0;
    Save();
    store.file.reset();
    store.values.clear();
    store.unsaved = false;
    store.savesToSkip = 0;
}

}  // namespace engine::Prefs
