/*
 * Makes a uniquely named folder, reads and writes files in it, and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path(fs::temp_directory_path() / "ravlo-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() { fs::remove_all(path); }

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream contents;
    contents << std::ifstream(fs::path(path) / name, std::ios::binary).rdbuf();
    return contents.str();
}

void TempFolder::Write(const std::string& name, std::string_view contents) const {
    const fs::path file = fs::path(path) / name;
    // Lets a name contain folders, such as "a/b.txt".
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

}  // namespace test
