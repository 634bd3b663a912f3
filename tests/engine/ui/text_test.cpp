/*
 * Checks the path from raw bytes to placed glyphs: decoding UTF-8, breaking and fitting lines, and
 * choosing a font file for each character. Layout cases use size 20, where a Chinese character is
 * 20 wide, so a room 80 wide holds four. Line breaks are read back from the pen positions of the
 * glyphs.
 */
#include <gmock/gmock.h>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

const Typeface& Face(std::string_view name = "label") { return Font::Named("fzlt")->Face(name); }

// A Chinese character is as wide as the size.
TextLayout Set(std::string_view text, Vec2 room, bool wraps) {
    TextLayout layout;
    layout.Set(text, Face(), {.size = 20, .wraps = wraps, .room = room});
    return layout;
}

std::vector<int> LineLengths(const TextLayout& layout) {
    std::vector<int> lengths;
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        // A pen at x 0 marks a new line. The first glyph has to stand there, since back() needs an
        // entry to count into.
        if (placed.pen.x == 0) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

// Broken sequences give one mark per byte, not one per sequence: the three bytes of an encoded
// surrogate become three marks. The second check shows that the marks themselves survive encoding.
TEST(Utf8, EveryBadByteBecomesOneReplacementMark) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {{"a\xC3\xA9龙\xF0\x9F\x90\x89", U"aé龙🐉"},
                                                                      {"\xE9\xBE", U"��"},
                                                                      {"\x80z", U"�z"},
                                                                      {"\xE9z\x99", U"�z�"},
                                                                      {"\xC0\x80", U"��"},
                                                                      {"\xED\xA0\x80", U"���"},
                                                                      {"\xF4\x90\x80\x80", U"����"},
                                                                      {"\xFF\xFE", U"��"}};
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), characters);
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(characters)), characters);
    }
}

TEST(TextLayout, BreaksBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
    // The comma may not start a line, so the fourth character moves down with it: 3 and 3. An
    // opening bracket may not end one. The space at a break has no glyph, hence 3 and 6, and a
    // word wider than the room is split.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"一二三四五六", {4, 2}}, {"一二三四，五", {3, 3}}, {"一二三（四）", {3, 3}}, {"一二三Lv200", {3, 5}},
        {"big dragon", {3, 6}},   {"000000000", {6, 3}},    {"一\n二三", {1, 2}}};
    for (const auto& [text, lengths] : cases) EXPECT_EQ(LineLengths(Set(text, {80, 500}, true)), lengths) << text;
}

TEST(TextLayout, ShrinksBeforeItCutsShort) {
    EXPECT_EQ(Set("一二三四", {80, 1}, false).Size(), 20);

    const TextLayout shrunk = Set("一二三四五", {80, 20}, false);
    // Five characters need 100 at size 20, so fitting 80 takes 20 * 80 / 100 = 16 or slightly
    // less.
    EXPECT_NEAR(shrunk.Size(), 15.5f, 0.5f);
    EXPECT_EQ(shrunk.Glyphs().size(), 5);

    for (const bool wraps : {false, true}) {
        // Sixty characters are too many to fit by shrinking, so the text is cut and ends in an
        // ellipsis.
        const TextLayout cut = Set(EncodeUtf8(std::u32string(60, U'龙')), {80, 25}, wraps);
        EXPECT_EQ(cut.LineCount(), wraps ? 2 : 1);
        EXPECT_LE(cut.Extent().x, 80);
        EXPECT_EQ(cut.Glyphs().back().glyph, &Face().Find(U'…'));
    }
}

TEST(TextLayout, TakesAnyBytesInAnyRoom) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    for (const float side : {-5.0f, 0.0f, 1.0f, 100.0f}) {
        // One character of width 20 may stick out of a narrower room, even one of negative width.
        for (const bool wraps : {false, true})
            EXPECT_LE(Set(bytes, Vec2(side), wraps).Extent().x, std::max(side, 20.0f));
    }
}

TEST(Fonts, AFaceFallsBackForCharactersThatItLacks) {
    EXPECT_NE(Face("display").Find(U'龙').file, Face().Find(U'龙').file);
    EXPECT_EQ(Face("display").Find(U'한').file, Face().Find(U'한').file);
    // Index 0 is a font's glyph for unknown characters, so the fallback file must really hold this
    // one.
    EXPECT_NE(Face("display").Find(U'한').index, 0);
}

}  // namespace
}  // namespace engine
