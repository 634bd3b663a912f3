// One shared instance of a plain class, made on first use and kept for the whole run.
#pragma once

namespace ravlo {

template <class T>
class Singleton {
public:
    static T& Instance() {
        // Never deleted: objects that die at exit may still call on it.
        static T* const instance = new T;
        return *instance;
    }

    // The instance outlives every caller, so there is nothing to give back.
    void Dispose() {}
};

}  // namespace ravlo
