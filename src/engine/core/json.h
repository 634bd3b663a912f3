// A JSON value. Members keep their order, and whole numbers stay apart from reals. Asking for the wrong kind throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/error.h"

namespace engine {

class Json {
public:
    struct Member;
    using List = std::vector<Json>;
    using Members = std::vector<Member>;

    static constexpr int DeepestNesting = 100;

    Json();
    Json(bool truth);
    Json(int number);
    Json(int64_t number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(List items);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    // Throws an Error that gives the line and column of the fault.
    static Json Parse(std::string_view text);
    // On one line, or indented by so many spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsList() const { return std::holds_alternative<List>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    const std::string& Text() const;
    const List& Items() const;
    List& Items();
    const Members& Fields() const;

    // The value as any type for which there is a FromJson.
    template <class T>
    T As() const {
        T result{};
        FromJson(*this, result);
        return result;
    }

    // A member; absent ones, and those of a value that is not an object, read as null.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    template <class T>
    T Get(std::string_view key) const {
        return Within(key, [&] { return (*this)[key].As<T>(); });
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return (*this)[key].IsNull() ? fallback : Get<T>(key);
    }

    // On null, these two first make it an empty object or list.
    Json& Set(std::string_view key, Json member);
    void Append(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

    // The error for a value that is not what the reader `expected`, such as "a number".
    Error Mismatch(std::string_view expected) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

inline void FromJson(const Json& json, Json& out) { out = json; }
inline void FromJson(const Json& json, bool& out) { out = json.Bool(); }
inline void FromJson(const Json& json, int64_t& out) { out = json.Integer(); }
inline void FromJson(const Json& json, double& out) { out = json.Number(); }
inline void FromJson(const Json& json, std::string& out) { out = json.Text(); }
void FromJson(const Json& json, int& out);
void FromJson(const Json& json, float& out);

template <class T>
void FromJson(const Json& json, std::vector<T>& out) {
    out.clear();
    for (const Json& item : json.Items()) out.push_back(item.As<T>());
}

template <class T>
void FromJson(const Json& json, std::optional<T>& out) {
    out = json.IsNull() ? std::nullopt : std::optional<T>(json.As<T>());
}

}  // namespace engine
