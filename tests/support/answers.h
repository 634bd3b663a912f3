// Records how requests end, so that a test can say which actions ran, how often and with what.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/sdk/xjson.h"

namespace test {

class Answers {
public:
    // An action for any arguments. It notes its name and their JSON: `ok "1.2.3.4"`.
    auto Noting(std::string name) {
        return [this, name](const auto&... results) {
            std::string note = name;
            ((note += " " + plurn::XJson::ToJson(results)), ...);
            notes.push_back(note);
        };
    }
    auto Ok() { return Noting("ok"); }
    auto Fail() { return Noting("fail"); }

    // What was noted since the last look.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

private:
    std::vector<std::string> notes;
};

}  // namespace test
