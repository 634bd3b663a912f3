/*
 * Holds one JSON value as a variant and reads it back strictly: an accessor gives the kind asked
 * for or throws the Error that Mismatch makes, quoting what was found. Set and Append turn a null
 * into an object or a list, so a tree can grow from an empty Json.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

Json::Json() = default;
Json::Json(bool truth) : value(truth) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(List items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// By way of a copy, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

bool Json::operator==(const Json& other) const {
    // An integer equals a real of the same value, as 1 and 1.0. Two integers are compared as they
    // are, without the rounding of a double.
    return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? Number() == other.Number()
                                                                              : value == other.value;
}

Error Json::Mismatch(std::string_view expected) const {
    constexpr size_t LongestQuote = 60;
    // A missing member reads as null, hence "nothing".
    return Error("expected {}, found {}", expected, IsNull() ? "nothing" : Dump().substr(0, LongestQuote));
}

bool Json::Bool() const { return IsBool() ? std::get<bool>(value) : throw Mismatch("true or false"); }

int64_t Json::Integer() const {
    constexpr double LargestExact = 0x1p53;
    if (IsInteger()) return std::get<int64_t>(value);
    const double* real = std::get_if<double>(&value);
    // 3.0 passes as 3, while 3.5 throws. NaN fails the trunc test and infinity the size test.
    // Beyond 2^53 a double can no longer hold every whole number.
    if (!real || std::trunc(*real) != *real || std::abs(*real) > LargestExact) throw Mismatch("a whole number");
    return static_cast<int64_t>(*real);
}

double Json::Number() const {
    if (!IsNumber()) throw Mismatch("a number");
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value)) : std::get<double>(value);
}

const std::string& Json::Text() const { return IsText() ? std::get<std::string>(value) : throw Mismatch("a text"); }

const Json::List& Json::Items() const { return IsList() ? std::get<List>(value) : throw Mismatch("a list"); }

Json::List& Json::Items() { return IsList() ? std::get<List>(value) : throw Mismatch("a list"); }

const Json::Members& Json::Fields() const {
    return IsObject() ? std::get<Members>(value) : throw Mismatch("an object");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // A scan in order, so the first of duplicate keys wins.
    const auto found = std::ranges::find(Fields(), key, &Member::key);
    return found == Fields().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for a missing member, so a chain such as json["a"]["b"] gives null
    // where "a" is absent.
    static const Json absent;
    const Json* member = Find(key);
    return member ? *member : absent;
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Members();
    if (!IsObject()) throw Mismatch("an object");
    // An existing member keeps its position; a new one goes to the end.
    if (Json* existing = Find(key)) {
        *existing = std::move(member);
    } else {
        std::get<Members>(value).push_back({std::string(key), std::move(member)});
    }
    return *this;
}

void Json::Append(Json item) {
    if (IsNull()) value = List();
    // Throws if the value is neither null nor a list.
    Items().push_back(std::move(item));
}

void Json::Remove(std::string_view key) {
    // Takes out duplicates of the key too. A value that is not an object is left alone.
    if (IsObject()) std::erase_if(std::get<Members>(value), [key](const Member& each) { return each.key == key; });
}

void FromJson(const Json& json, int& out) {
    // 3000000000 fits in int64_t but not in int, so it throws here and is not cut short.
    if (!std::in_range<int>(json.Integer())) throw json.Mismatch("a 32-bit number");
    out = static_cast<int>(json.Integer());
}

void FromJson(const Json& json, float& out) {
    // Written as a negated comparison so that NaN is refused along with numbers too large, such as
    // 1e39.
    if (!(std::abs(json.Number()) <= std::numeric_limits<float>::max())) throw json.Mismatch("a smaller number");
    out = static_cast<float>(json.Number());
}

}  // namespace engine
