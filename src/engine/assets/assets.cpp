/*
 * Turns addresses into files and files into JSON. An address is first reduced to a relative path,
 * then tried under each folder in turn with the file names that its extension allows. Reading goes
 * through that search, and ReadJson and Document keep their results in one shared store, so
 * SetFolders has to come before the first lookup.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/document.h"
#include "engine/assets/shared_asset.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::vector<std::string> folders;
    AssetCache<Json> parsed;
    AssetCache<Json> expanded;
};

// The address as a path below an asset folder; nothing if it would lead elsewhere.
std::optional<fs::path> RelativePath(std::string_view address) {
    // The prefix is optional, so "Assets/Icons/a.png" and "Icons/a.png" lead to the same file.
    constexpr std::string_view Prefix = "Assets/";
    if (address.starts_with(Prefix)) address.remove_prefix(Prefix.size());
    const fs::path path(address);
    const bool escapes = path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
    // A NUL is refused too, because the system would take the path to end there.
    if (escapes || address.find('\0') != std::string_view::npos) return std::nullopt;
    return path;
}

// Control characters written out, since a NUL would end the line that the address is logged in.
std::string Printable(std::string_view address) {
    constexpr unsigned char FirstPrintable = 0x20;
    constexpr unsigned char Delete = 0x7F;
    std::string printable;
    for (const char character : address) {
        const auto code = static_cast<unsigned char>(character);
        if (code == 0) {
            printable += "\\0";
        } else if (code < FirstPrintable || code == Delete) {
            printable += fmt::format("\\x{:02x}", code);
        } else {
            printable += character;
        }
    }
    return printable;
}

// The candidates in order of preference: "Head.prefab" and "Head" both give "Head.json", while
// "a.png" gives "a.svg" and then "a.png".
std::vector<fs::path> FileNames(const fs::path& path) {
    const auto with = [&](const char* extension) { return fs::path(path).replace_extension(extension); };
    if (path.extension() == ".prefab" || !path.has_extension()) return {with(".json")};
    if (path.extension() == ".png") return {with(".svg"), path};
    return {path};
}

}  // namespace

// Replaces the whole store, so documents cached from the earlier folders go with them.
void SetFolders(std::vector<std::string> folders) { Lasting<Store>() = {std::move(folders)}; }

std::optional<std::string> Locate(std::string_view address) {
    const auto path = RelativePath(address);
    if (!path) return std::nullopt;
    // Folders form the outer loop, so a .png in an earlier folder wins over an .svg in a later
    // one.
    for (const std::string& folder : Lasting<Store>().folders) {
        for (const fs::path& name : FileNames(*path)) {
            // With an error code, a path that cannot be examined counts as absent instead of
            // throwing.
            std::error_code unreadable;
            if (fs::is_regular_file(folder / name, unreadable)) return (folder / name).string();
        }
    }
    return std::nullopt;
}

std::string Require(std::string_view address) {
    const auto file = Locate(address);
    return file ? *file : throw Error("the asset \"{}\" is missing", Printable(address));
}

std::string Read(std::string_view address) {
    const std::string file = Require(address);
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("{}: cannot be read", file);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const Json& ReadJson(std::string_view address) {
    return Lasting<Store>().parsed.Get(address, [address] {
        const std::string text = Read(address);
        // Only the parsing is wrapped, to put the file's name in its errors; Read names the file
        // itself.
        return Within(Require(address), [&] { return Json::Parse(text); });
    });
}

const Json& Document(std::string_view address) {
    return Lasting<Store>().expanded.Get(address, [address] { return ExpandFile(address); });
}

std::vector<std::string> List(std::string_view folder) {
    const auto path = RelativePath(folder);
    if (!path) return {};
    // The set sorts the addresses and merges one that occurs in several folders.
    std::set<std::string> addresses;
    for (const std::string& root : Lasting<Store>().folders) {
        std::error_code absent;
        // If this root lacks the folder, the iterator starts at its end and the loop is skipped.
        for (const auto& entry : fs::recursive_directory_iterator(root / *path, absent)) {
            if (entry.is_regular_file()) addresses.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {addresses.begin(), addresses.end()};
}

}  // namespace engine::Assets
