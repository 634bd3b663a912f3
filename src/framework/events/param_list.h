// The values that travel with an event, a page operation, a scene change or a timer:
//     OpenUI(UINameEnum::GameOver, {GameMode::City, deaths});        param.Get<int>(1)
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"

namespace ravlo {

using Action = std::function<void()>;

// A value was read that is missing or of another type.
struct ParamError : std::logic_error {
    using std::logic_error::logic_error;
};

class ParamList;

namespace detail {
template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<engine::Handle<T>> = true;
}  // namespace detail

// One immutable value of any type. A text is kept as std::string, anything callable without arguments as Action, and
// an object or a component by handle. Numbers, vectors and handles need no allocation.
class Param {
public:
    Param() = default;
    Param(std::nullptr_t) {}

    template <class Given, class T = std::decay_t<Given>>
        requires(!std::is_same_v<T, Param> && !std::is_same_v<T, ParamList> && !std::is_null_pointer_v<T>)
    Param(Given&& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            Keep(std::string(value));
        } else if constexpr (std::is_invocable_v<T>) {
            if (Action action = std::forward<Given>(value)) Keep(std::move(action));
        } else if constexpr (detail::IsHandle<T>) {
            // By its key: the conversion to AnyHandle exists only where the target's class is complete.
            Keep(AnyHandle(value.Key().Target()));
        } else if constexpr (std::is_convertible_v<Given, AnyHandle>) {
            Keep(AnyHandle(value));
        } else {
            static_assert(!std::is_pointer_v<T>, "a pointer must be to a Tracked that is complete here, and not const");
            Keep(T(std::forward<Given>(value)));
        }
    }

    bool IsSet() const { return type != nullptr; }

    template <class T>
    bool Is() const {
        return IsSet() && *type == typeid(T);
    }

    // The value as a T, or a ParamError. An int also reads as a real or an enumeration, a text as a view, and an
    // object or a component as Handle<X> or, while it exists, as X itself.
    template <class T>
    decltype(auto) As() const {
        if constexpr (std::is_enum_v<T> || std::is_floating_point_v<T>) {
            return Is<int>() ? static_cast<T>(Exactly<int>()) : Exactly<T>();
        } else if constexpr (std::is_same_v<T, std::string_view>) {
            return std::string_view(Exactly<std::string>());
        } else if constexpr (std::is_base_of_v<engine::Tracked, T>) {
            return *As<engine::Handle<T>>();
        } else if constexpr (detail::IsHandle<T>) {
            engine::Tracked* target = Exactly<AnyHandle>().Get();
            auto* typed = dynamic_cast<decltype(T().Get())>(target);
            if (target && !typed) ThrowMismatch(typeid(T));
            return T(typed);
        } else {
            return Exactly<T>();
        }
    }

private:
    using AnyHandle = engine::Handle<engine::Tracked>;

    static constexpr std::size_t SmallSize = 16;

    template <class T>
    static constexpr bool IsSmall =
        std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> && sizeof(T) <= SmallSize;

    template <class T>
    void Keep(T value) {
        type = &typeid(T);
        if constexpr (IsSmall<T>) {
            std::memcpy(small.data(), &value, sizeof(T));
        } else {
            large = std::make_shared<T>(std::move(value));
        }
    }

    template <class T>
    std::conditional_t<IsSmall<T>, T, const T&> Exactly() const {
        if (!Is<T>()) ThrowMismatch(typeid(T));
        if constexpr (IsSmall<T>) {
            T value;
            std::memcpy(&value, small.data(), sizeof(T));
            return value;
        } else {
            return *static_cast<const T*>(large.get());
        }
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    const std::type_info* type = nullptr;
    std::array<std::byte, SmallSize> small{};
    std::shared_ptr<const void> large;
};

// A short list needs no allocation either, so an event can be sent every frame.
class ParamList {
public:
    ParamList() = default;
    ParamList(std::initializer_list<Param> values);

    void Add(Param value);

    std::size_t Size() const { return count; }
    // Whether there is a value at that place.
    bool Has(std::size_t index) const { return index < count && At(index).IsSet(); }
    const Param& At(std::size_t index) const;

    template <class T>
    decltype(auto) Get(std::size_t index) const {
        return At(index).As<T>();
    }

    // For an optional value: only its absence is forgiven, not a wrong type.
    template <class T>
    T GetOr(std::size_t index, T fallback) const {
        return Has(index) ? T(Get<T>(index)) : fallback;
    }

private:
    std::array<Param, 3> first;
    std::vector<Param> rest;
    std::size_t count = 0;
};

}  // namespace ravlo
