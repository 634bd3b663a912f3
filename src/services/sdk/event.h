// An event of the SDK. Unlike the engine's signals, its handlers may be added and removed from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "services/sdk/action.h"

namespace plurn {

template <class... Args>
class Event {
public:
    using Ticket = std::uint64_t;

    Ticket Add(Action<Args...> handler) {
        const std::lock_guard lock(mutex);
        handlers.emplace(++lastTicket, std::move(handler));
        return lastTicket;
    }

    void Remove(Ticket ticket) {
        const std::lock_guard lock(mutex);
        handlers.erase(ticket);
    }

    // Runs the handlers that are there now, oldest first.
    void Raise(const Args&... args) const {
        for (const auto& [ticket, handler] : Snapshot()) Call(handler, args...);
    }

private:
    using Handlers = std::map<Ticket, Action<Args...>>;

    Handlers Snapshot() const {
        const std::lock_guard lock(mutex);
        return handlers;
    }

    mutable std::mutex mutex;
    Handlers handlers;
    Ticket lastTicket = 0;
};

}  // namespace plurn
