/*
 * Reads the shared colour and solidity; Image::Configure calls it first.
 */
#include "engine/ui/graphic.h"

#include "engine/core/settings.h"

namespace engine {

void Graphic::Configure(Settings& settings) {
    settings.Read("color", color);
    settings.Read("solid", solid);
}

}  // namespace engine
