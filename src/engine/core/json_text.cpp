// JSON to and from text. The library that does it is slow to compile, so this file alone includes it.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

using Foreign = nlohmann::ordered_json;

constexpr int DeepestNesting = 100;

Json Import(const Foreign& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_number_unsigned() && !std::in_range<int64_t>(source.get<uint64_t>())) return source.get<double>();
    if (source.is_number_integer()) return source.get<int64_t>();
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_array()) {
        Json::List items;
        for (const Foreign& item : source) items.push_back(Import(item));
        return items;
    }
    if (!source.is_object()) return {};
    Json::Members members;
    for (auto member = source.begin(); member != source.end(); ++member) {
        members.push_back({member.key(), Import(member.value())});
    }
    return members;
}

Foreign Export(const Json& source) {
    if (source.IsBool()) return source.Bool();
    if (source.IsInteger()) return source.Integer();
    if (source.IsNumber()) return source.Number();
    if (source.IsText()) return source.Text();
    if (source.IsList()) {
        Foreign items = Foreign::array();
        for (const Json& item : source.Items()) items.push_back(Export(item));
        return items;
    }
    if (!source.IsObject()) return nullptr;
    Foreign members = Foreign::object();
    for (const auto& [key, value] : source.Fields()) members[key] = Export(value);
    return members;
}

bool LimitNesting(int depth, Foreign::parse_event_t, Foreign&) {
    return depth <= DeepestNesting ? true : throw Error("JSON nested more than {} deep", DeepestNesting);
}

}  // namespace

Json Json::Parse(std::string_view text) {
    try {
        return Import(Foreign::parse(text, LimitNesting));
    } catch (const Foreign::exception& error) {
        // The message begins with the library's own error code in brackets.
        const std::string_view message = error.what();
        throw Error("{}", message.substr(message.find(' ') + 1));
    }
}

std::string Json::Dump(int indent) const {
    return Export(*this).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace engine
