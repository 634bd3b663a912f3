/*
 * Turns enumerators into text and back by parsing the text of their declaration at run time. Both
 * lookups parse the list afresh on each call and keep nothing between calls.
 */
#include "services/sdk/named_enum.h"

#include <sstream>
#include <vector>

namespace plurn {
namespace {

struct Enumerator {
    std::string name;
    int value = 0;
};

// Reads "A = 1, B, C = 5" as the compiler does: an enumerator without a value follows the one before it.
std::vector<Enumerator> Enumerators(std::string_view list) {
    std::vector<Enumerator> enumerators;
    std::istringstream entries{std::string(list)};
    for (std::string entry; std::getline(entries, entry, ',');) {
        Enumerator enumerator{.value = enumerators.empty() ? 0 : enumerators.back().value + 1};
        std::istringstream words(entry);
        // For a lone "B" no equals sign is read, and the counted value stays. The name ends at
        // white space, so the list needs a space before an equals sign, and the value after it
        // must be a decimal literal.
        if (char equals = 0; words >> enumerator.name >> equals) words >> enumerator.value;
        enumerators.push_back(enumerator);
    }
    return enumerators;
}

}  // namespace

std::string EnumeratorName(std::string_view list, int value) {
    // Where two enumerators share a value, the earlier one gives the name.
    for (const Enumerator& enumerator : Enumerators(list)) {
        if (enumerator.value == value) return enumerator.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumeratorValue(std::string_view list, std::string_view name) {
    for (const Enumerator& enumerator : Enumerators(list)) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

}  // namespace plurn
