#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/util/tool.h"

namespace ravlo {

std::string Tool::ReadJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Tool::CreateFile(const std::string& path, const std::string& name, std::string_view text) {
    std::filesystem::create_directories(path);
    std::filesystem::remove(path + name);
    std::ofstream file(path + name, std::ios::binary);
    if (!(file << text << '\n' << std::flush)) throw std::runtime_error("Cannot write " + path + name);
}

}  // namespace ravlo
