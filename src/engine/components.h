// Makes the components of this layer known to templates by name.
#pragma once

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
