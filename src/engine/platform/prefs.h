// The player's saved data: integers, reals and texts under text keys. The values live in memory until a data folder is
// opened; from then on all writes of a frame reach the disk together at its end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Prefs {

// A key that is absent or holds another kind reads as `fallback`, except that a number reads as a number of either
// kind where it is one (12 as a real, 12.0 as an integer), and so does a text that spells it in decimal ("12", "-2.5").
// A value of the saved file that cannot be read so is warned about as by WarnUnreadable.
int GetInt(std::string_view key, int fallback = 0);
float GetReal(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetReal(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void EraseAll();

// The value as text, whatever its kind.
std::optional<std::string> Describe(std::string_view key);

// For a value that came from the saved file and has not been written since: warns, once for each key while the folder
// is open, that it cannot be read, with `problem` and the file's name, and has that file copied aside as it is before
// the next write replaces it. Answers false, doing nothing, for any other value.
bool WarnUnreadable(std::string_view key, std::string_view problem);

// Replaces all values by those saved in `folder`, and keeps other games out of it until Close.
// Throws when another game has the folder open.
void Open(const std::string& folder);
// Writes the values if they have changed. The engine does this at the end of every frame.
void Save();
// Saves, lets go of the folder and forgets the values.
void Close();

}  // namespace engine::Prefs
