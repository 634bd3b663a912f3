// The base of the saved-data models: typed access to the preferences that begin with the model's name.
// A model holds no state, so make one wherever it is needed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/util/date_time.h"

namespace ravlo {

// A whole number that never leaves its range, whatever the save file says. The default range leaves room to add two.
struct IntKey {
    std::string_view name;
    int initial = 0;
    int min = 0;
    int max = 999'999'999;
};

// A stage or an upgrade, counted from 1.
constexpr IntKey LevelKey(std::string_view name) { return {.name = name, .initial = 1, .min = 1, .max = 99'999}; }

struct TextKey {
    std::string_view name;
    std::string_view initial = "";
};

// A time stamp, saved as decimal text; NoTimeStamp until it is written.
struct StampKey {
    std::string_view name;
};

// Ids joined by ";".
struct ListKey {
    std::string_view name;
};

class ModeBase {
public:
    virtual ~ModeBase() = default;

    virtual std::string_view GetModeName() const = 0;

    int GetItem(const IntKey& key) const;
    std::string GetItem(const TextKey& key) const { return GetItem(key.name, key.initial); }
    TimeStamp GetItem(const StampKey& key) const;
    std::vector<int> GetItem(const ListKey& key) const { return ParseList(key, GetItem(key.name, "")); }

    void SetItem(const IntKey& key, int value);
    void SetItem(const TextKey& key, std::string_view value) { SetItem(key.name, value); }
    void SetItem(const StampKey& key, TimeStamp value) { SetItem(key.name, std::to_string(value)); }
    void SetItem(const ListKey& key, const std::vector<int>& ids);

    // Adds to the saved number, stopping at the ends of its range, and returns the new value.
    int AddItem(const IntKey& key, int amount);
    void StampNow(const StampKey& key) { SetItem(key, DateTime::UtcNow().Stamp()); }

    // The same by bare name, with nothing checked.
    int GetItem(std::string_view key, int def) const;
    float GetItem(std::string_view key, float def) const;
    std::string GetItem(std::string_view key, std::string_view def) const;
    void SetItem(std::string_view key, int value);
    void SetItem(std::string_view key, float value);
    void SetItem(std::string_view key, std::string_view value);

    // Mirrors every write to the host's storage, and prefers what that storage holds.
    bool Remote = false;

protected:
    std::vector<int> ParseList(const ListKey& key, std::string_view text) const;
    // Warns once a run for each key, since a damaged value is met again at every read. A value of the saved file is
    // warned about as by Prefs::WarnUnreadable, which names the file and keeps it before the value is replaced.
    void WarnUnreadable(std::string_view key, std::string_view text) const;

private:
    std::string StoredKey(std::string_view key) const;
    std::string RemoteText(std::string_view key) const;
    void Mirror(std::string_view key, std::string_view text) const;
};

}  // namespace ravlo
