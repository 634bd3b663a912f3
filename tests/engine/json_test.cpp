/*
 * Checks that JSON text keeps its meaning through parsing and dumping, and that malformed or
 * absurdly deep text throws.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A repeated key keeps its first place but takes its last value, and 9223372036854775808, one more
// than a signed 64-bit integer holds, becomes a real.
TEST(Json, KeepsOrderAndKindsThroughItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"b": [1, 1.0, [], {}], "a": {"": null, "x": [true, "龙"]}})",
         R"({"b":[1,1.0,[],{}],"a":{"":null,"x":[true,"龙"]}})"},
        {R"({"a": 1, "b": 2, "a": {"a": 3}})", R"({"a":{"a":3},"b":2})"},
        {"[9223372036854775807, 9223372036854775808]", "[9223372036854775807,9.223372036854776e+18]"},
    };
    for (const auto& [text, dumped] : cases) EXPECT_EQ(Json::Parse(text).Dump(), dumped);
}

TEST(Json, RefusesWhatIsNotOneValueOfSensibleDepth) {
    for (const std::string& text : {{}, {"{} {}"}, {"1e999"}, {"\"\xFF\""}, std::string(100'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), Error) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace engine
