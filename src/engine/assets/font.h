// A font is a few named faces, such as one for titles and one for labels, each a list of installed font files in which
// a character is looked for in turn. The descriptor at the font's address names them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/font_file.h"

namespace engine {

struct Glyph {
    const FontFile* file = nullptr;
    std::uint32_t index = 0;
    float advance = 0;  // as a share of the text size
};

class Typeface {
public:
    // `files` must not be empty.
    Typeface(std::string name, std::vector<const FontFile*> files, float weight);

    const std::string& Name() const { return name; }

    // How much the strokes are thickened on each side, as a share of the text size.
    float Weight() const { return weight; }

    const Glyph& Find(char32_t character) const;

private:
    std::string name;
    std::vector<const FontFile*> files;
    float weight;
    mutable std::unordered_map<char32_t, Glyph> found;
};

class Font;
using FontRef = std::shared_ptr<const Font>;

class Font {
public:
    // The font at an address such as "Assets/ArtResources/Font/fzlt.ttf", shared by all who ask for it.
    // Null, with an error in the log, if it is missing or malformed.
    static FontRef Load(std::string_view address);

    // The same by the short name that templates use: "fzlt".
    static FontRef Named(std::string_view name);

    // `faces` must not be empty.
    explicit Font(std::vector<Typeface> faces) : faces(std::move(faces)) {}

    // The face of that name, or else the first.
    const Typeface& Face(std::string_view name) const;

private:
    std::vector<Typeface> faces;
};

}  // namespace engine
