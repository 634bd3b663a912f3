/*
 * Returns the project's path, which the RAVLO_SOURCE_FOLDER macro must supply.
 */
#include "support/source_folder.h"

std::string test::SourceFolder() { return RAVLO_SOURCE_FOLDER; }
