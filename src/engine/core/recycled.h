// For a final class whose objects come and go all the time: the memory of one that ends is kept for the next, so that
// a steady game takes nothing from the heap for them.
#pragma once

#include <sanitizer/asan_interface.h>

#include <vector>

#include "engine/core/lasting.h"

namespace engine {

template <class T>
class Recycled {
public:
    static void* operator new(size_t size) {
        auto& spares = Lasting<Spares>();
        if (spares.empty()) return ::operator new(size);
        void* memory = spares.back();
        spares.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(memory, sizeof(T));
        return memory;
    }

    static void operator delete(void* memory) {
        ASAN_POISON_MEMORY_REGION(memory, sizeof(T));
        Lasting<Spares>().push_back(memory);
    }

private:
    struct Spares : std::vector<void*> {};
};

}  // namespace engine
