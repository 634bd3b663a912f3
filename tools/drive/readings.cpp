/*
 * Turns the words of a command into a function that reads a value later, so a missing argument
 * shows while the script is parsed and the value is fresh at each call. Readings of an object go
 * through OfObject, which resolves the path, and those of the snake through OfPlayer. A missing
 * object or snake is not thrown but answered as a Value with found set to false and the reason as
 * its text.
 */
#include "drive/readings.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "drive/elements.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "snake/arena.h"
#include "snake/body/snake_role.h"

namespace ravlo::drive {

using namespace engine;

namespace {

// FNV-1a over the name, state and place of every object.
uint64_t WorldHash() {
    uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) hash = (hash ^ std::to_integer<uint64_t>(byte)) * 0x100000001b3;
    };
    // The order counts as well: the same objects listed in another order give another sequence of
    // bytes to mix.
    for (const Object* object : AllObjects()) {
        // Hashed as raw bytes with no rounding, so even the slightest shift counts as a change.
        const Mat4 place = object->LocalMatrix();
        // The child count tells apart trees that list the same names depth first but nest them
        // differently, such as A with children B and C against A above B above C.
        const int state[] = {object->IsActiveSelf(), object->ChildCount()};
        mix(std::as_bytes(std::span(object->Name())));
        mix(std::as_bytes(std::span(&place, 1)));
        mix(std::as_bytes(std::span(state)));
    }
    return hash;
}

// Words::Choose matches a script's word against the field called name. A plain function pointer is
// enough for read, because the lambdas in the table capture nothing.
struct Stat {
    std::string_view name;
    std::string (*read)(Game&);
};

// The order here is also that of the figures in ParseStats and of the names in the message for an
// unknown one. Reading draws or triangles calls Draw each time.
constexpr Stat Stats[] = {
    {"objects", [](Game&) { return std::to_string(Object::Count()); }},
    {"draws", [](Game& game) { return std::to_string(game.Draw().Stats().draws); }},
    {"triangles", [](Game& game) { return std::to_string(game.Draw().Stats().triangles); }},
    {"hash", [](Game&) { return fmt::format("{:016x}", WorldHash()); }},
};

Reading OfObject(Words& words, Value (*read)(Object&)) {
    // The word is taken now but the path is resolved at each call, so the object need not exist
    // until the script gets to this line.
    return [path = Path(words.Word("PATH")), read](Game&) {
        Object* object = path.Find();
        return object ? read(*object) : Value{path.WhyAbsent(), false};
    };
}

void AppendTree(const Object& object, int depth, std::string& lines) {
    // The break goes before each line but the first, so several tops can share one string and no
    // empty line is left at the end.
    if (!lines.empty()) lines += '\n';
    lines += std::string(2 * depth, ' ') + object.Name();
    if (const auto text = OwnText(object)) lines += fmt::format(" \"{}\"", *text);
    if (!object.IsActiveSelf()) lines += " (inactive)";
    for (const Object* child : object.Children()) AppendTree(*child, depth + 1, lines);
}

// found stays true even for an empty list, which gives an empty text.
Value TreeOf(const std::vector<Object*>& tops) {
    Value lines;
    for (const Object* top : tops) AppendTree(*top, 0, lines.text);
    return lines;
}

Reading OfPlayer(long (*read)(Object& head)) {
    return [read](Game&) {
        // Looked up at each call and not kept, since the arena is there only while its scene is
        // active and may have no player yet.
        const Arena* arena = SceneBase::Active<Arena>();
        if (!arena || !arena->Player) return Value{"there is no player's snake", false};
        return Value{std::to_string(read(*arena->Player))};
    };
}

}  // namespace

Reading ParseText(Words& words) {
    return OfObject(words, [](Object& object) {
        const auto text = TextIn(object);
        return text ? Value{*text} : Value{object.Describe() + " has no text", false};
    });
}

Reading ParseSaved(Words& words) {
    // A key without a saved value is no failure: found stays true, so a script can compare the
    // answer with "none".
    return [key = words.Word("KEY")](Game&) { return Value{Prefs::Describe(key).value_or("none")}; };
}

Reading ParseCount(Words& words) {
    return OfObject(words, [](Object& object) {
        return Value{std::to_string(std::ranges::count_if(object.Children(), &Object::IsActiveSelf))};
    });
}

Reading ParseCenter(Words& words) {
    return OfObject(words, [](Object& object) {
        const IVec2 center(CenterOf(object));
        // CenterOf counts y from the bottom, so it is flipped here: on a screen 960 high, a center
        // at 100 is printed as 860.
        return Value{fmt::format("{} {}", center.x, Screen::Height() - center.y)};
    });
}

Reading ParseHeading(Words&) {
    return OfPlayer([](Object& head) -> long { return std::lround(YawOf(head.Forward())); });
}

Reading ParseSkin(Words&) {
    return OfPlayer([](Object& head) -> long { return head.Require<SnakeRole>().SkinIndex; });
}

Reading ParseStat(Words& words) {
    return [read = words.Choose("NAME", Stats).read](Game& game) { return Value{read(game)}; };
}

Reading ParseStats(Words&) {
    return [](Game& game) {
        std::vector<std::string> figures;
        for (const Stat& stat : Stats) figures.push_back(fmt::format("{}={}", stat.name, stat.read(game)));
        return Value{fmt::to_string(fmt::join(figures, " "))};
    };
}

Reading ParseMet(Words&) {
    return [](Game& game) {
        std::vector<std::string> lines;
        // met is a sorted map, so the lines come in the order of their names and the output of two
        // runs is easy to compare.
        for (const auto& [name, times] : game.monkey.met) lines.push_back(fmt::format("met {} {}", name, times));
        return Value{fmt::to_string(fmt::join(lines, "\n"))};
    };
}

Reading ParseTree(Words& words) {
    // The roots are gathered inside the function, at the time of the call and not of the parsing.
    if (words.AtEnd()) return [](Game&) { return TreeOf(RootObjects()); };
    return OfObject(words, [](Object& object) { return TreeOf({&object}); });
}

}  // namespace ravlo::drive
