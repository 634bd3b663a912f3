/*
 * Numbers palettes by their place in a list, reusing the number of an equal one. New ones go at
 * the end and none are removed, so a number stays valid.
 */
#include "engine/render/palette_table.h"

#include <algorithm>

#include "engine/core/lasting.h"

namespace engine {

PaletteTable& PaletteTable::Instance() { return Lasting<PaletteTable>(); }

int PaletteTable::NumberOf(const Palette& palette) {
    auto found = std::find(palettes.begin(), palettes.end(), palette);
    if (found == palettes.end()) found = palettes.insert(found, palette);
    return static_cast<int>(found - palettes.begin());
}

}  // namespace engine
