// Records, lists and tables to and from JSON. A member that the text leaves out, or gives as null, keeps its value;
// a member that the record does not know is ignored.
#pragma once

#include <memory>
#include <type_traits>

#include "services/sdk/named_enum.h"
#include "services/sdk/records/record.h"
#include "services/sdk/records/values.h"

namespace plurn {

class XJson {
public:
    template <class T>
    static std::string ToJson(const T& object) {
        return ToValue(object).Dump();
    }

    // Throws an engine::Error when the text is not JSON, or not a T.
    template <class T>
    static T FromJson(std::string_view json) {
        return FromValue<T>(Value::Parse(json));
    }

    template <class T>
    static std::optional<T> TryFromJson(std::string_view json) {
        try {
            return FromJson<T>(json);
        } catch (const engine::Error&) {
            return std::nullopt;
        }
    }

    template <class T>
    static T FromValue(const Value& value) {
        T object{};
        Read(value, object);
        return object;
    }

    template <class T>
    static Value ToValue(const T& object);

private:
    template <class T>
    static constexpr bool IsTable = requires { typename T::mapped_type; };
    template <class T>
    static constexpr bool IsList = requires(T list) { list.emplace_back(); };
    template <class T>
    static constexpr bool IsOptional = requires(T holder) { holder.has_value(); };
    template <class T>
    static constexpr bool IsPointer = requires { typename T::element_type; };

    template <class T>
    static void Read(const Value& value, T& object);

    // Calls `visit` with the name of each member and the member itself.
    template <class R, class Visit>
    static void ForMembers(R& record, Visit visit) {
        [[maybe_unused]] std::string_view names = R::MemberList;
        std::apply([&](auto&... member) { (visit(TakeName(names), member), ...); }, record.Members());
    }

    static std::string_view TakeName(std::string_view& names);
    static int ReadEnumerator(const Value& value, std::string_view enumerators);
};

template <class T>
Value XJson::ToValue(const T& object) {
    if constexpr (Record<T>) {
        Value members = Value::Members();
        ForMembers(object, [&](std::string_view name, const auto& member) { members.Set(name, ToValue(member)); });
        return members;
    } else if constexpr (IsTable<T>) {
        Value members = Value::Members();
        for (const auto& [key, item] : object) members.Set(key, ToValue(item));
        return members;
    } else if constexpr (IsList<T>) {
        Value items = Value::List();
        for (const auto& item : object) items.Append(ToValue(item));
        return items;
    } else if constexpr (IsOptional<T> || IsPointer<T>) {
        return object ? ToValue(*object) : Value();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(object);
    } else {
        return object;
    }
}

template <class T>
void XJson::Read(const Value& value, T& object) {
    if constexpr (Record<T>) {
        if (!value.IsObject()) throw value.Mismatch("an object");
        ForMembers(object, [&](std::string_view name, auto& member) {
            if (!value[name].IsNull()) engine::Within(name, [&] { Read(value[name], member); });
        });
    } else if constexpr (IsTable<T>) {
        for (const auto& [key, item] : value.Fields()) Read(item, object[key]);
    } else if constexpr (IsList<T>) {
        object.clear();
        for (const Value& item : value.Items()) Read(item, object.emplace_back());
    } else if constexpr (IsOptional<T>) {
        object = FromValue<typename T::value_type>(value);
    } else if constexpr (IsPointer<T>) {
        object = std::make_shared<typename T::element_type>(FromValue<typename T::element_type>(value));
    } else if constexpr (NamedEnum<T>) {
        object = static_cast<T>(ReadEnumerator(value, EnumeratorList(object)));
    } else if constexpr (std::is_enum_v<T>) {
        object = static_cast<T>(value.As<int>());
    } else {
        object = value.As<T>();
    }
}

// A table of any values that knows its own way to and from JSON.
struct XJsonObject : KVItems {
    using KVItems::KVItems;

    std::string ToJson() const { return XJson::ToJson(*this); }
    static XJsonObject FromJson(std::string_view json) { return XJson::FromJson<XJsonObject>(json); }
};

struct Extension {
    static std::string ToXJson(const auto& object) { return XJson::ToJson(object); }
};

}  // namespace plurn
