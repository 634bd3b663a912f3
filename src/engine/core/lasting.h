// State that lives as long as the process.
#pragma once

namespace engine {

// The one T of the process, made on first use and never destroyed, so no destructor depends on the order of exit.
template <class T>
T& Lasting() {
    static T& instance = *new T();
    return instance;
}

}  // namespace engine
