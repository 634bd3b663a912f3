// Every distinct palette in use, by number, so that objects of different colours can share one draw call.
#pragma once

#include <vector>

#include "engine/assets/palette.h"

namespace engine {

class PaletteTable {
public:
    static PaletteTable& Instance();

    // Adds the palette if it is new.
    int NumberOf(const Palette& palette);

    const std::vector<Palette>& All() const { return palettes; }

private:
    // Number 0 is that of an object with no mesh yet.
    std::vector<Palette> palettes{Palette{}};
};

}  // namespace engine
