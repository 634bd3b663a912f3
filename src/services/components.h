// Makes the components of this layer known to templates by name.
#pragma once

namespace ravlo {

void RegisterServicesComponents();

}  // namespace ravlo
