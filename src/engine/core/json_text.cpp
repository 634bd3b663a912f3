// JSON to and from text. The library that does it is slow to compile, so this file alone includes it. Its own trees
// take quadratic time over a wide object, and a server's answer can be as wide as it likes.
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/json.h"

namespace engine {
namespace {

using Foreign = nlohmann::ordered_json;

// Builds a value from the parser's events.
class Builder final : public Foreign::json_sax_t {
public:
    Json Result() { return std::move(result); }

    bool null() override { return Add({}); }
    bool boolean(bool truth) override { return Add(truth); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        return Add(std::in_range<int64_t>(number) ? Json(static_cast<int64_t>(number)) : static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open(); }
    bool start_object(size_t) override { return Open(); }
    bool end_array() override { return Add(Close().items); }
    bool end_object() override { return Add(Close().members); }

    // A key that comes again keeps its first place and takes the later value.
    bool key(std::string& name) override {
        Level& level = open.back();
        const auto [entry, isNew] = level.places.try_emplace(name, level.members.size());
        if (isNew) level.members.push_back({std::move(name), {}});
        level.place = entry->second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Foreign::exception& error) override {
        // The message begins with the library's own error code in brackets.
        const std::string_view message = error.what();
        throw Error("{}", message.substr(message.find(' ') + 1));
    }

private:
    // A list or an object that has yet to end.
    struct Level {
        Json::List items;
        Json::Members members;
        std::unordered_map<std::string, size_t> places;
        size_t place = 0;
    };

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Level& level = open.back(); level.members.empty()) {
            level.items.push_back(std::move(value));
        } else {
            level.members[level.place].value = std::move(value);
        }
        return true;
    }

    bool Open() {
        if (std::ssize(open) == Json::DeepestNesting) throw Error("JSON nested more than {} deep", open.size());
        open.emplace_back();
        return true;
    }

    Level Close() {
        Level level = std::move(open.back());
        open.pop_back();
        return level;
    }

    std::vector<Level> open;
    Json result;
};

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
    Foreign::object_t members;
    members.reserve(source.Fields().size());
    for (const auto& [key, value] : source.Fields()) members.emplace_back(key, Export(value));
    return members;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    Foreign::sax_parse(text, &builder);
    return builder.Result();
}

std::string Json::Dump(int indent) const {
    return Export(*this).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace engine
