/*
 * Reads fonts from JSON descriptors and finds the installed file that draws a character.
 * Font::Load turns a font's address into that of its descriptor and shares the result; ReadFont
 * and ReadFace build the faces and refuse empty lists, because Find and Face rely on at least one
 * entry. A lookup fills a cache inside the typeface, so the files are searched once per character.
 */
#include "engine/assets/font.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/shared_asset.h"

namespace engine {
namespace {

Typeface ReadFace(const Json& face) {
    std::vector<const FontFile*> files;
    for (const Json& family : face["families"].Items()) files.push_back(&FontFile::Installed(family.Text()));
    if (files.empty()) throw Error("a face needs at least one family");
    return {face.Get<std::string>("name"), std::move(files), face.Get("weight", 0.0f)};
}

Font ReadFont(const Json& descriptor) {
    std::vector<Typeface> faces;
    for (const Json& face : descriptor["faces"].Items()) faces.push_back(ReadFace(face));
    if (faces.empty()) throw Error("a font needs at least one face");
    return Font(std::move(faces));
}

}  // namespace

Typeface::Typeface(std::string name, std::vector<const FontFile*> files, float weight)
    : name(std::move(name)), files(std::move(files)), weight(weight) {}

const Glyph& Typeface::Find(char32_t character) const {
    const auto [entry, isNew] = found.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;
    for (const FontFile* file : files) {
        // Later files are asked only while the index is still 0. If none has the character, the
        // last file's missing box stays.
        if (glyph.index == 0) glyph = {file, file->GlyphIndex(character)};
    }
    glyph.advance = glyph.file->Advance(glyph.index) + weight;
    return glyph;
}

FontRef Font::Load(std::string_view address) {
    // Cuts the address before ".ttf". Without that ending, rfind gives npos and the whole address
    // is the descriptor.
    const std::string_view descriptor = address.substr(0, address.rfind(".ttf"));
    return SharedAsset<Font>(descriptor, [descriptor] {
        const Json& json = Assets::ReadJson(descriptor);
        return Within(descriptor, [&] { return ReadFont(json); });
    });
}

FontRef Font::Named(std::string_view name) { return Load(fmt::format("Assets/ArtResources/Font/{}.ttf", name)); }

const Typeface& Font::Face(std::string_view name) const {
    const auto face = std::ranges::find(faces, name, &Typeface::Name);
    return face != faces.end() ? *face : faces.front();
}

}  // namespace engine
