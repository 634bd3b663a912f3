/*
 * Reads the named styles from one JSON asset and finds them by name. The table is built at the
 * first call of Named and then kept unchanged, so the references it gives out stay valid.
 * TextStyle::Read lays settings over whatever the style already holds, which serves both
 * inheritance here and a text's own settings.
 */
#include "engine/ui/text_style.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

constexpr std::string_view StylesAddress = "UI/TextStyles";

using Styles = std::map<std::string, TextStyle, std::less<>>;

const TextStyle& Find(const Styles& styles, std::string_view name) {
    const auto found = styles.find(name);
    return found != styles.end() ? found->second : throw Error("there is no text style \"{}\"", name);
}

// A style may be "like" one that comes before it.
Styles ReadStyles() {
    Styles styles;
    for (const auto& member : Assets::ReadJson(StylesAddress).Fields()) {
        Within(fmt::format("{}: {}", StylesAddress, member.key), [&] {
            Settings settings(member.value);
            std::string like;
            // A copy, so the entries below do not alter the style it is like. Naming itself or a
            // later style throws, as neither is in the map yet.
            TextStyle style = settings.Read("like", like) ? Find(styles, like) : TextStyle{};
            style.Read(settings);
            settings.RejectUnknown();
            styles[member.key] = style;
        });
    }
    return styles;
}

}  // namespace

const TextStyle& TextStyle::Named(std::string_view name) {
    // If reading throws, the table stays unset and the next call tries again.
    static const Styles styles = ReadStyles();
    return Find(styles, name);
}

void TextStyle::Read(Settings& settings) {
    settings.Read("font", font);
    settings.Read("face", face);
    settings.Read("size", size);
    settings.Read("color", color);
    settings.Read("outlineColor", outlineColor);
    settings.Read("outline", outline);
    settings.Read("shadow", shadow);
    settings.Read("lineSpacing", lineSpacing);
    // Checked after merging, so inherited values count too. TextLayout::CutShort divides by both.
    if (size < 1 || lineSpacing <= 0) throw Error("a text's size must be at least 1, and its line spacing above 0");
    if (outline > 1) throw Error("outline: it is a share of the size, at most 1");
}

}  // namespace engine
