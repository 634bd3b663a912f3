// The words of one script line, read from left to right. Reading what is not there throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace ravlo::drive {

std::optional<double> ToNumber(std::string_view text);
// The text between a pair of double quotes, or all of it when it has none around it.
std::string Unquoted(std::string_view text);

class Words {
public:
    explicit Words(std::string_view line);

    // `what` names the argument in the message when it is missing or malformed.
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    double Seconds();
    // All that is left, which may be nothing.
    std::string Rest();
    // Takes the next word only if it is this one.
    bool Accept(std::string_view word);

    bool AtEnd() const { return rest.empty(); }
    void RequireEnd() const;

    // The row of `table` whose `name` is the next word.
    const auto& Choose(std::string_view what, const auto& table) {
        std::string names;
        for (const auto& row : table) {
            if (Accept(row.name)) return row;
            names.append(" ").append(row.name);
        }
        throw engine::Error("{} is \"{}\", but must be one of:{}", what, Word(what), names);
    }

private:
    std::string_view Peek() const;

    std::string_view rest;
};

}  // namespace ravlo::drive
