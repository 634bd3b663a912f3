// The files under the asset folder, by address. An address is a path below that folder, optionally after "Assets/":
// "….prefab", like an address without an extension, is a .json file, and "….png" is an .svg or a .png file.
// No address leads out of the folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine::Assets {

// The folders to look in; the first that has a file gives it.
void SetFolders(std::vector<std::string> folders);

// The file behind an address, if there is one.
std::optional<std::string> Locate(std::string_view address);

// These throw an Error that names the file, if it is missing or malformed.
std::string Require(std::string_view address);
std::string Read(std::string_view address);
// Parsed once and kept.
const Json& ReadJson(std::string_view address);
// A template or model with its parameters, repeats and extensions worked out (docs/templates.md). Kept as well.
const Json& Document(std::string_view address);

// The addresses of all files below a folder of the assets, with their real extensions, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::Assets
