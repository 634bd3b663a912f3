// How a scene manager or a page publishes the member functions that events and widgets call by name:
//     RAVLO_HANDLERS(UIPage, stop_closeBtnClickEvent, GameTimeUpdateCtrEvent);
// The first argument is the base class, whose handlers are inherited.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/events/param_list.h"

namespace ravlo {

class EventReceiver;

struct Handler {
    // Throws ParamError when the values do not fit the function in number and type.
    void Call(EventReceiver& receiver, const ParamList& param) const;

    std::string_view name;
    std::size_t arity;
    void (*invoke)(EventReceiver&, const ParamList&);
};

class HandlerTable {
public:
    HandlerTable() = default;
    HandlerTable(const HandlerTable& base, std::initializer_list<Handler> own);

    // The handler called name + suffix, or null.
    const Handler* Find(std::string_view name, std::string_view suffix) const;
    std::span<const Handler> All() const { return handlers; }

private:
    std::vector<Handler> handlers;
};

class EventReceiver {
public:
    virtual const HandlerTable& Handlers() const;

    // Calls the handler named event + suffix, if there is one.
    void Receive(std::string_view event, std::string_view suffix, const ParamList& param);

protected:
    ~EventReceiver() = default;
};

namespace detail {

template <class Receiver, auto Function, class... Args>
void InvokeHandler(EventReceiver& receiver, [[maybe_unused]] const ParamList& param) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (void)(static_cast<Receiver&>(receiver).*Function)(param.Get<std::remove_cvref_t<Args>>(Index)...);
    }(std::index_sequence_for<Args...>{});
}

template <class Receiver, auto Function, class Result, class Class, class... Args>
constexpr Handler MakeHandler(std::string_view name, Result (Class::*)(Args...)) {
    return {name, sizeof...(Args), &InvokeHandler<Receiver, Function, Args...>};
}

template <class Receiver, auto Function, class Result, class Class, class... Args>
constexpr Handler MakeHandler(std::string_view name, Result (Class::*)(Args...) const) {
    return {name, sizeof...(Args), &InvokeHandler<Receiver, Function, Args...>};
}

}  // namespace detail
}  // namespace ravlo

#define RAVLO_HANDLERS(Base, ...)                                                                             \
    const ::ravlo::HandlerTable& Handlers() const override {                                                  \
        using Self = std::remove_cvref_t<decltype(*this)>;                                                    \
        static const ::ravlo::HandlerTable table(Base::Handlers(), {RAVLO_RESCAN(RAVLO_ENTRY(__VA_ARGS__))}); \
        return table;                                                                                         \
    }                                                                                                         \
    static_assert(true, "the macro ends with a semicolon")

// A macro cannot call itself, so each entry leaves the next to a later scan; there are enough scans for 64 and more.
#define RAVLO_ENTRY(name, ...) \
    ::ravlo::detail::MakeHandler<Self, &Self::name>(#name, &Self::name), __VA_OPT__(RAVLO_NEXT RAVLO_CALL(__VA_ARGS__))
#define RAVLO_NEXT() RAVLO_ENTRY
#define RAVLO_CALL ()
#define RAVLO_RESCAN(...) RAVLO_RESCAN16(RAVLO_RESCAN16(RAVLO_RESCAN16(RAVLO_RESCAN16(__VA_ARGS__))))
#define RAVLO_RESCAN16(...) RAVLO_RESCAN4(RAVLO_RESCAN4(RAVLO_RESCAN4(RAVLO_RESCAN4(__VA_ARGS__))))
#define RAVLO_RESCAN4(...) RAVLO_RESCAN1(RAVLO_RESCAN1(RAVLO_RESCAN1(RAVLO_RESCAN1(__VA_ARGS__))))
#define RAVLO_RESCAN1(...) __VA_ARGS__
