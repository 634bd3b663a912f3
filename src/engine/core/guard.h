// The fence around every step, callback and task: a failure inside is logged and the game goes on.
#pragma once

#include <exception>

#include "engine/core/handle.h"

namespace engine {

void LogFailure(std::string_view culprit, const std::exception_ptr& failure);

template <class Work>
void Guarded(Owner owner, Work&& work) {
    try {
        work();
    } catch (...) {
        LogFailure(owner.Describe(), std::current_exception());
    }
}

}  // namespace engine
