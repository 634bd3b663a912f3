// An event with any number of subscribers. A subscription ends with its owner.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    // Subscriptions stay with the original, so a copied object starts with none.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Subscribe(Owner owner, Handler handler) {
        Drop([](const Subscription& each) { return !each.owner.IsAlive(); }).push_back({owner, std::move(handler)});
    }

    template <std::derived_from<Tracked> Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Receiver* receiver, Method method) {
        Subscribe(receiver, [receiver, method](Args... args) { (receiver->*method)(args...); });
    }

    void Unsubscribe(Owner owner) {
        Drop([owner](const Subscription& each) { return each.owner == owner; });
    }

    void Clear() { subscriptions.reset(); }

    // Calls, in order, those who were subscribed when it began.
    void operator()(Args... args) const {
        const auto current = subscriptions;
        if (!current) return;
        for (const Subscription& each : *current) {
            if (each.owner.IsAlive()) Guarded(each.owner, [&] { each.handler(args...); });
        }
    }

private:
    struct Subscription {
        Owner owner;
        Handler handler;
    };
    using List = std::vector<Subscription>;

    // Changes go to a copy while the list is being called, so handlers may subscribe and unsubscribe freely.
    template <class Predicate>
    List& Drop(Predicate unwanted) {
        if (!subscriptions) subscriptions = std::make_shared<List>();
        if (subscriptions.use_count() > 1) subscriptions = std::make_shared<List>(*subscriptions);
        std::erase_if(*subscriptions, unwanted);
        return *subscriptions;
    }

    std::shared_ptr<List> subscriptions;
};

}  // namespace engine
