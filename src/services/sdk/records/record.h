// What makes a plain struct a record that `XJson` reads and writes by member name.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Lists the members that travel as JSON, under their own names. A trailing underscore is not part of the name.
#define PLURN_MEMBERS(...)                                       \
    static constexpr std::string_view MemberList = #__VA_ARGS__; \
    auto Members() { return std::tie(__VA_ARGS__); }             \
    auto Members() const { return std::tie(__VA_ARGS__); }

namespace plurn {

template <class T>
concept Record = requires(T record) { record.Members(); };

using Texts = std::vector<std::string>;
using Headers = std::map<std::string, std::string>;

}  // namespace plurn
