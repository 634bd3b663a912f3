/*
 * Feeds arbitrary bytes to the engine's templates, models and text, and aborts through Require
 * when a promise about the result is broken. Template and model input is JSON, which the engine
 * may refuse with an Error that MayRefuse swallows; text input is a few setting bytes followed by
 * the text itself. The template run works on engine-wide state, so it builds its own stage, draws
 * whatever stands there, then clears it before counting objects.
 */
#include <algorithm>
#include <cctype>

#include "engine/assets/document.h"
#include "engine/assets/model/baker.h"
#include "engine/assets/templates.h"
#include "engine/core/lasting.h"
#include "engine/frame.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_layout.h"
#include "engine/render/camera.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/quad_list.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "engine/ui/world_label.h"
#include "fuzz/targets.h"

namespace ravlo::fuzz {

using namespace engine;

namespace {

// Paint needs a main camera, and FuzzTemplate hangs its input under the child named canvas.
constexpr std::string_view Stage = R"({"children": [
    {"position": [0, 5, -20], "Camera": {}},
    {"name": "canvas", "Canvas": {}}
]})";

// The game's own components would start the game; without them its pages and scenes still make good seeds.
void DropUnknownComponents(Json& node) {
    // Counting down keeps the indexes still to be visited valid after a Remove.
    for (size_t i = node.Fields().size(); i-- > 0;) {
        // A copy, because Remove destroys the member that holds the key.
        const std::string key = node.Fields()[i].key;
        // An empty key reads as its terminating zero here, so it stays.
        if (std::isupper(static_cast<uint8_t>(key[0])) && !IsComponent(key)) node.Remove(key);
    }
    if (Json* children = node.Find("children")) std::ranges::for_each(children->Items(), DropUnknownComponents);
}

// All of drawing that needs no graphics card.
void Paint() {
    auto& atlas = Lasting<Atlas>();
    atlas.Tidy();
    DrawList list;
    Painter painter(atlas, list);
    WorldLabel::PaintAll(painter);
    Canvas::PaintAll(painter);
    atlas.TakeUploads();

    // Dereferences the main camera, so a stage must be standing.
    const View view = Camera::Main()->Viewpoint();
    QuadList quads;
    quads.Begin(view);
    FlatRenderer::Running().ForEach([&](const FlatRenderer& each) { each.AddQuads(quads); });
}

void TapTheMiddle() {
    // A frame after each phase lets the engine see the press before the release.
    for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) {
        // Converting before halving keeps the half pixel: a side of 101 gives 50.5.
        Input::Post(PointerInput{phase, Vec2(Screen::Size()) / 2.0f});
        RunFrame();
    }
}

// The first five bytes choose the format and the face.
TextFormat TakeFormat(std::string_view& input, std::string_view& face) {
    // Past the end of the input each byte reads as 0, so even an empty input yields a whole
    // format. What is left in input afterwards is the text.
    const auto take = [&] {
        const uint8_t byte = input.empty() ? 0 : input.front();
        input.remove_prefix(input.empty() ? 0 : 1);
        return byte;
    };
    // 255 means no limit; other bytes give -8 to 1008 in steps of 4, so rooms below zero are tried
    // too.
    const auto room = [&] {
        const float side = take();
        return side == UINT8_MAX ? TextFormat::Unlimited : 4 * side - 8;
    };
    const uint8_t flags = take();
    face = flags & 1 ? "display" : "label";
    // Braces evaluate left to right, which fixes the byte order: flags, size, line spacing, two
    // rooms. Flags of 14 pick "label", wrapping and alignment 3/3 = 1; a spacing byte of 63 gives
    // 64/64 = 1.
    return {.size = 1.0f + static_cast<float>(take()),
            .lineSpacing = (1.0f + static_cast<float>(take())) / 64,
            .alignment = static_cast<float>(flags >> 2 & 3) / 3,
            .wraps = (flags & 2) != 0,
            .room = {room(), room()}};
}

}  // namespace

void FuzzTemplate(std::string_view document) {
    Screen::SetSize(SmallestWindow);
    // Built outside MayRefuse, so it is there to be drawn and destroyed even when the input is
    // refused.
    Object& stage = Templates::InstantiateDocument(Json::Parse(Stage));
    MayRefuse([&] {
        Json expanded = Expand(Json::Parse(document));
        DropUnknownComponents(expanded);
        // Only the copy is destroyed here; the first instance stays under the canvas for the taps
        // and for Paint.
        Templates::InstantiateDocument(expanded, {.parent = stage.Child("canvas")}).Copy().Destroy();
        TapTheMiddle();
    });
    // An Error while drawing is not swallowed: refusing is allowed only while reading and tapping.
    Paint();
    stage.Destroy();
    RunFrame();
    Require(Object::Count() == 0, "a template leaves nothing behind");
}

void FuzzModel(std::string_view document) {
    MayRefuse([&] {
        const Mesh mesh = Bake(Expand(Json::Parse(document)));
        Require(std::ranges::max(mesh.indices) < mesh.vertices.size(), "every index has a vertex");
        for (const Vertex& vertex : mesh.vertices) {
            // One sum tests position, normal and paint together, since a NaN or an infinity in a
            // term survives the additions.
            const Vec3 all = vertex.position + vertex.normal + vertex.paint.Resolve(mesh.palette);
            Require(std::isfinite(all.x + all.y + all.z), "a mesh holds only numbers");
        }
    });
}

void FuzzText(std::string_view input) {
    std::string_view face;
    const TextFormat format = TakeFormat(input, face);
    const std::u32string characters = DecodeUtf8(input);
    // Compares characters rather than bytes, since malformed input need not encode back to the
    // same bytes.
    Require(DecodeUtf8(EncodeUtf8(characters)) == characters, "characters survive their encoding");

    TextLayout layout;
    layout.Set(input, Font::Named("fzlt")->Face(face), format);
    Require(layout.Glyphs().size() <= characters.size(), "no glyph is placed twice");
    Require(layout.Size() > 0 && layout.Size() <= format.size, "a text only ever shrinks");
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        Require(std::isfinite(placed.pen.x + placed.pen.y), "every glyph has a place");
    }
}

}  // namespace ravlo::fuzz
