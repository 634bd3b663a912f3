// A picture for a test's server to hand out, which the test then knows by its size.
#pragma once

#include <string>

#include "engine/render/png.h"
#include "support/temp_folder.h"

namespace test {

inline std::string PngOfSize(int width, int height) {
    const TempFolder folder;
    engine::WritePng(engine::Bitmap(width, height), folder.Path() + "/black.png", engine::PngChannels::Rgb);
    return folder.Read("black.png");
}

}  // namespace test
