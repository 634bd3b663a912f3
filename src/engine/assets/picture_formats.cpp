#include "engine/assets/picture_formats.h"

#include <SDL_cpuinfo.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <future>

#include "engine/assets/sdl_surface.h"

namespace engine {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegSignature = "\xFF\xD8";
constexpr auto NotFound = std::string_view::npos;

// Bytes past the end read as zero, so a file that is cut short measures nothing.
unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        value = value << 8U | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    }
    return value;
}

Vec2 PngSize(std::string_view bytes) {
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;
    return {BigEndian(bytes, WidthOffset, 4), BigEndian(bytes, HeightOffset, 4)};
}

// Tables, comments and notes of applications. After anything else the decoder might find another frame than we do.
bool MayPrecedeFrame(unsigned marker) {
    constexpr std::array<unsigned, 4> TablesAndComment{0xFFC4, 0xFFDB, 0xFFDD, 0xFFFE};
    constexpr unsigned FirstNote = 0xFFE0;
    constexpr unsigned LastNote = 0xFFEF;
    return (marker >= FirstNote && marker <= LastNote) || std::ranges::count(TablesAndComment, marker) > 0;
}

// A JPEG file is a row of segments, each a marker and a length; the one that starts the frame holds the size.
std::optional<Vec2> JpegSize(std::string_view bytes) {
    constexpr unsigned BaselineFrame = 0xFFC0;
    constexpr unsigned ProgressiveFrame = 0xFFC2;
    constexpr std::size_t HeightOffset = 5;
    constexpr std::size_t WidthOffset = 7;
    for (std::size_t at = JpegSignature.size(); at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const unsigned marker = BigEndian(bytes, at, 2);
        if (marker >= BaselineFrame && marker <= ProgressiveFrame) {
            return Vec2(BigEndian(bytes, at + WidthOffset, 2), BigEndian(bytes, at + HeightOffset, 2));
        }
        if (!MayPrecedeFrame(marker)) break;
    }
    return std::nullopt;
}

// From "<svg" up to, but without, its ">".
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    return end == NotFound ? std::string_view() : svg.substr(start, end - start);
}

std::string_view AttributeValue(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (std::size_t at = tag.find(opening); at != NotFound; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        const bool isWholeName = std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
        if (isWholeName && !quoted.empty()) return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

// The rows from `top` up to `bottom` of the drawing as it is at that size.
std::optional<Bitmap> DrawBand(std::string_view svg, Vec2 nativeSize, IVec2 size, int top, int bottom) {
    const std::vector<float> given = SvgRootNumbers(svg, "viewBox");
    const Vec4 view = given.size() == 4 ? Vec4(given[0], given[1], given[2], given[3]) : Vec4(0, 0, nativeSize);
    const double unitsPerRow = static_cast<double>(view.w) / size.y;
    const std::string_view tag = RootTag(svg);
    const auto tagEnd = static_cast<std::size_t>(tag.data() - svg.data()) + tag.size();
    // Of two attributes with one name, the decoder keeps the later.
    return DecodePicture(fmt::format(R"({} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})",
                                     svg.substr(0, tagEnd), size.x, bottom - top, view.x, view.y + top * unitsPerRow,
                                     view.z, (bottom - top) * unitsPerRow, svg.substr(tagEnd)));
}

}  // namespace

std::optional<Vec2> PhotographSize(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) return PngSize(bytes);
    if (bytes.starts_with(JpegSignature)) return JpegSize(bytes);
    return std::nullopt;
}

std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute) {
    const std::string_view value = AttributeValue(RootTag(svg), attribute);
    const char* const end = value.data() + value.size();
    std::vector<float> numbers;
    for (const char* at = value.data(); at != end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc()) numbers.push_back(number);
        at = error == std::errc() ? next : at + 1;
    }
    return numbers;
}

bool SvgIsWhole(std::string_view svg) {
    const std::string_view tag = RootTag(svg);
    if (tag.empty()) return false;
    const std::string_view whole = svg.substr(0, svg.find_last_not_of(" \t\r\n") + 1);
    const bool isSelfClosed = tag.ends_with('/');
    return isSelfClosed ? tag.data() + tag.size() + 1 == whole.data() + whole.size() : whole.ends_with("</svg>");
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* formatHint = PhotographSize(bytes) ? nullptr : "SVG";
    return ToBitmap(SdlSurface(IMG_LoadTyped_RW(stream, SDL_TRUE, formatHint)));
}

std::optional<Bitmap> DrawSvg(std::string_view svg, Vec2 nativeSize, IVec2 size) {
    constexpr int PixelsPerBand = 1 << 16;
    constexpr int MostBands = 8;
    const int count = std::min({size.x * size.y / PixelsPerBand, size.y, MostBands});
    if (count <= 1) return DrawBand(svg, nativeSize, size, 0, size.y);

    // SDL learns the processor's features on first use, and two threads doing that at once can leave it sure that there
    // is no SSE2, after which it converts no sound at all. So this thread learns them before the bands start.
    SDL_HasSSE2();
    std::vector<std::future<std::optional<Bitmap>>> bands(count);
    for (int i = 0; i < count; ++i) {
        bands[i] = std::async(DrawBand, svg, nativeSize, size, size.y * i / count, size.y * (i + 1) / count);
    }
    Bitmap whole;
    whole.width = size.x;
    whole.pixels.reserve(static_cast<std::size_t>(size.x) * size.y * Bitmap::Channels);
    for (auto& pending : bands) {
        const std::optional<Bitmap> band = pending.get();
        if (!band || band->width != size.x) return std::nullopt;
        whole.height += band->height;
        whole.pixels.insert(whole.pixels.end(), band->pixels.begin(), band->pixels.end());
    }
    return whole;
}

}  // namespace engine
