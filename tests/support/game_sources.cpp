/*
 * Reads the project's C++ files into strings and collects what a pattern's first group matches in
 * them. CapturesInSources joins everything below src/ and hands it to Captures, whose set drops
 * duplicates and makes the order of the files irrelevant.
 */
#include "support/game_sources.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/source_folder.h"

namespace test {

std::vector<std::string> ReadSources(const std::string& folder) {
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() + "/" + folder)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::string& code = sources.emplace_back();
        for (std::string line; std::getline(file, line);) {
            // In "  // x" both searches give 2, so the line is dropped; in "f(); // x" they give 5
            // and 0, so it stays. Blank lines give `npos` twice and are dropped too.
            const bool isComment = line.find("//") == line.find_first_not_of(' ');
            if (!isComment && !line.starts_with("#include")) code += line + '\n';
        }
    }
    return sources;
}

std::set<std::string> Captures(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    // The 1 selects the first group instead of the whole match, so the pattern must have one.
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

std::set<std::string> CapturesInSources(const std::string& pattern) {
    std::string all;
    for (const std::string& source : ReadSources("src")) all += source;
    return Captures(all, pattern);
}

}  // namespace test
