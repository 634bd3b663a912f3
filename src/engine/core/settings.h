// Reads a JSON object into fields and notices members that nobody asked for, which are nearly always typing errors.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

// A vector is a list of its parts, or one number for all of them. A colour is "#RRGGBB" or "#RRGGBBAA".
void FromJson(const Json& json, Vec2& out);
void FromJson(const Json& json, Vec3& out);
void FromJson(const Json& json, Vec4& out);
void FromJson(const Json& json, Color& out);

class Settings {
public:
    explicit Settings(const Json& object) : object(object), asked(object.Fields().size()) {}
    explicit Settings(Json&&) = delete;

    // The member as it stands; null when it is absent.
    const Json& Take(std::string_view key);

    // Leaves `field` as it is, and answers false, when the member is absent or null.
    template <class T>
    bool Read(std::string_view key, T& field) {
        const Json& member = Take(key);
        if (!member.IsNull()) Within(key, [&] { FromJson(member, field); });
        return !member.IsNull();
    }

    // Reads one of a few words: Read("mode", mode, {{"plain", Mode::Plain}, {"sliced", Mode::Sliced}}).
    template <class T>
    bool Read(std::string_view key, T& field, std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string word;
        if (!Read(key, word)) return false;
        for (const auto& [name, choice] : choices) {
            if (name != word) continue;
            field = choice;
            return true;
        }
        throw Error("{}: \"{}\" is not one of the choices", key, word);
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        Read(key, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view key) {
        return Within(key, [&] { return Take(key).As<T>(); });
    }

    // Throws if a member was never asked for.
    void RejectUnknown() const;

private:
    const Json& object;
    std::vector<bool> asked;
};

}  // namespace engine
