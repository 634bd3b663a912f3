/*
 * Checks how text is read as a window size, how a window is fitted to a desktop, and how a picture
 * is placed within a window.
 */
#include "engine/platform/window_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowLayout, ReadsOnlySizesAWindowCanHave) {
    EXPECT_EQ(ParseWindowSize("540x960"), (IVec2{540, 960}));
    for (const char* bad : {"", "540", "540x", "x960", "0x0", "-540x960", "540x960x2", "540x99999999999", "5.4x960"})
        EXPECT_ANY_THROW(ParseWindowSize(bad)) << bad;
}

TEST(WindowLayout, FitsTheDesktopAndPillarboxesWideWindows) {
    EXPECT_EQ(WindowFitting({1920, 1080}), (IVec2{546, 972}));
    EXPECT_LE(WindowFitting({600, 2000}).x, 600);
    EXPECT_EQ(PictureIn({400, 1000}), (IVec2{400, 1000}));
    // A wide window keeps its full height and narrows the picture to three quarters of it, 1080 *
    // 3 / 4 = 810.
    EXPECT_EQ(PictureIn({1920, 1080}), (IVec2{810, 1080}));
}

}  // namespace
}  // namespace engine
