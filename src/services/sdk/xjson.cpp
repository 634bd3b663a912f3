#include "services/sdk/xjson.h"

namespace plurn {

std::string_view XJson::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

// A file may give an enumerator by its name or by its number.
int XJson::ReadEnumerator(const Value& value, std::string_view enumerators) {
    if (!value.IsText()) return value.As<int>();
    const std::optional<int> number = EnumeratorValue(enumerators, value.Text());
    return number ? *number : throw engine::Error("\"{}\" is not one of: {}", value.Text(), enumerators);
}

}  // namespace plurn
