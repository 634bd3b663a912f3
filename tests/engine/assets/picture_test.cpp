/*
 * Draws small test pictures to bitmaps and reads single pixels to check scaling, joins and
 * premultiplied colour. Pictures come in by address through Named(), by file through Load() and as
 * raw bytes through FromBytes(), and each gives null for what it cannot use. For the first two the
 * tests also count the log lines that name the culprit. The last test points Assets at a folder of
 * its own and writes its files there.
 */
#include "engine/assets/picture.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Copies the channels, red, green, blue and alpha, into ints so that a failure prints them as
// numbers.
std::vector<int> PixelAt(const Bitmap& bitmap, int x, int y) {
    return {bitmap.At(x, y), bitmap.At(x, y) + Bitmap::Channels};
}

TEST(Pictures, ADrawingIsSharpAtAnySizeAndShape) {
    const PictureRef frame = Picture::Named("Test/frame");
    EXPECT_EQ(frame->Size(), Vec2(40, 20));
    // Stretches the drawing tenfold across and twofold down. Its opening starts 5 units from the
    // left and spans 5 to 15 down, so column 49 is the last of the frame, column 50 the first of
    // the opening, and row 30 the first below it. Exact values on both sides show that the edges
    // are not blurred.
    const Bitmap bitmap = frame->Rasterize(400, 40);
    EXPECT_THAT(PixelAt(bitmap, 49, 20), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(PixelAt(bitmap, 50, 10), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(PixelAt(bitmap, 200, 30), ElementsAre(255, 0, 0, 255));
}

TEST(Pictures, TheBandsOfALargeDrawingJoinWithoutASeam) {
    const Bitmap bitmap = Picture::Named("Test/frame")->Rasterize(800, 660);
    ASSERT_EQ(bitmap.height, 660);
    for (int y = 0; y < bitmap.height; ++y) {
        // One unit is 33 rows here, so the opening reaches from 5 * 33 = 165 up to 15 * 33 = 495.
        // A seam would show as a row whose alpha is neither 0 nor 255.
        const bool isInOpening = y >= 165 && y < 495;
        ASSERT_EQ(PixelAt(bitmap, 50, y)[3], 255) << y;
        ASSERT_EQ(PixelAt(bitmap, 400, y)[3], isInOpening ? 0 : 255) << y;
    }
}

TEST(Pictures, DownloadsAreMeasuredAndPremultiplied) {
    const PictureRef png = Picture::FromBytes(Assets::Read("UI/UIAssets/Test/veil.png"));
    EXPECT_EQ(png->Size(), Vec2(8, 4));
    // Half transparent red: with premultiplied colour the red is scaled down to the alpha of 128.
    EXPECT_THAT(PixelAt(png->Rasterize(3, 3), 2, 2), ElementsAre(128, 0, 0, 128));

    const PictureRef jpeg = Picture::FromBytes(Assets::Read("UI/UIAssets/Test/lawn.jpg"));
    EXPECT_EQ(jpeg->Size(), Vec2(16, 8));
    // JPEG is lossy, so the green is not compared exactly.
    EXPECT_GT(PixelAt(jpeg->Rasterize(16, 8), 15, 7)[1], 250);
}

TEST(Pictures, BadDownloadsAndMissingFilesGiveNone) {
    const std::string png = Assets::Read("UI/UIAssets/Test/veil.png");
    // Bytes 16 to 19 of a PNG hold its width, high byte first. This turns 8 into 16842760.
    const std::string enormous = std::string(png).replace(16, 2, "\x01\x01");
    // A decoder passes over the stray bytes and finds the real frame, where a reader of lengths would find the decoy.
    std::string disguised = Assets::Read("UI/UIAssets/Test/lawn.jpg");
    const size_t length = disguised.size();
    // Goes in right after the two bytes that open a JPEG. Read as a segment, its length leads from
    // offset 4 to exactly the old size plus 4, where the decoy frame of 1 by 1 is appended.
    disguised.insert(2, {0, 0, static_cast<char>(length >> 8), static_cast<char>(length)});
    disguised.append({'\xFF', '\xC0', 0, 17, 8, 0, 1, 0, 1});
    for (const std::string& bytes : {std::string(), std::string("\xFF\xD8\xFF"), png.substr(0, 30), enormous, disguised,
                                     Assets::Read("UI/UIAssets/Test/frame.svg")}) {
        EXPECT_EQ(Picture::FromBytes(bytes), nullptr);
    }

    const test::LogWatch log;
    EXPECT_EQ(Picture::Named("Test/absent"), nullptr);
    EXPECT_EQ(log.Count("Test/absent"), 1);
    // The length is passed because the name contains a zero byte, which would otherwise end it.
    // The log has to show such characters as escapes.
    EXPECT_EQ(Picture::Named(std::string_view("Test/a\0b\x1F", 9)), nullptr);
    EXPECT_EQ(log.Count(R"(Test/a\0b\x1f.png" is missing)"), 1);
}

TEST(Pictures, AFileThatIsNotAWholePictureIsAnErrorThatNamesIt) {
    const std::string frame = Assets::Read("UI/UIAssets/Test/frame.svg");
    const test::TempFolder folder;
    Assets::SetFolders({folder.Path()});
    // Writes an .svg but asks for a .png, so Load() has to find the drawing under the other
    // extension. Its messages keep the name that was asked for.
    const auto load = [&](const std::string& name, std::string_view bytes) {
        folder.Write(name + ".svg", bytes);
        return Picture::Load(name + ".png");
    };
    // Blank lines after the end and a root element that closes itself still make a whole picture.
    EXPECT_NE(load("spaced", frame + "\n\n"), nullptr);
    EXPECT_NE(load("closed", R"(<svg width="4" height="4"/>)"), nullptr);

    const test::LogWatch log;
    // The unclosed case lacks just the final tag, so the end of the file has to be checked even
    // when every shape has been read.
    for (const auto& [name, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
             {"empty", ""},
             {"garbage", "GIF89a"},
             {"cut", frame.substr(0, 120)},
             {"unclosed", frame.substr(0, frame.rfind("</svg>"))},
             {"open", R"(<svg width="4" height="4">)"}}) {
        EXPECT_EQ(load(name, bytes), nullptr) << name;
        EXPECT_EQ(log.Count(name + ".png: "), 1) << name;
    }
}

}  // namespace
}  // namespace engine
