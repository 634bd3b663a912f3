#include "framework/events/handler_table.h"

#include <fmt/format.h>

namespace ravlo {

void Handler::Call(EventReceiver& receiver, const ParamList& param) const {
    if (param.Size() != arity) throw ParamError(fmt::format("{} takes {} values, not {}", name, arity, param.Size()));
    try {
        invoke(receiver, param);
    } catch (const ParamError& error) {
        throw ParamError(fmt::format("{}: {}", name, error.what()));
    }
}

// A class's own handlers come first, so they hide inherited ones of the same name.
HandlerTable::HandlerTable(const HandlerTable& base, std::initializer_list<Handler> own) : handlers(own) {
    handlers.insert(handlers.end(), base.handlers.begin(), base.handlers.end());
}

// Tables hold a few dozen names at most and nearly all differ in length, so a scan beats building a key.
const Handler* HandlerTable::Find(std::string_view name, std::string_view suffix) const {
    for (const Handler& handler : handlers) {
        const std::string_view full = handler.name;
        if (full.size() == name.size() + suffix.size() && full.starts_with(name) && full.ends_with(suffix)) {
            return &handler;
        }
    }
    return nullptr;
}

const HandlerTable& EventReceiver::Handlers() const {
    static const HandlerTable none;
    return none;
}

void EventReceiver::Receive(std::string_view event, std::string_view suffix, const ParamList& param) {
    if (const Handler* handler = Handlers().Find(event, suffix)) handler->Call(*this, param);
}

}  // namespace ravlo
