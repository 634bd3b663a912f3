// Turns what widgets want shown into triangles. They paint in their own plane, in canvas units; the painter knows how
// that plane lies on the screen, what tints and masks it, and at which size pictures and glyphs come out sharp.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/draw_list.h"

namespace engine {

class TextLayout;

class Painter {
    struct State {
        PlaneMap toScreen;
        Color tint{1, 1, 1, 1};
        std::size_t cutCount = 0;
    };

public:
    // Undoes, when it ends, the moves, tints and cuts made since it began.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter(painter), saved(painter.state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter.state = saved; }

    private:
        Painter& painter;
        State saved;
    };

    Painter(Atlas& atlas, DrawList& list) : atlas(atlas), list(list) {}

    // Starts on an upright plane with that origin on the screen and that many pixels to the unit.
    void Begin(Vec2 origin, float pixelsPerUnit);

    // These hold for everything painted afterwards.
    void Enter(const PlaneMap& inner) { state.toScreen = state.toScreen * inner; }
    void Tint(Color color);
    void Keep(const Cut& cut);
    void KeepInside(const Area& area, float cornerRadius = 0);

    bool IsInvisible() const { return state.tint.a <= 0 || state.toScreen.IsCollapsed(); }

    void PaintColor(const Area& area, Color color);
    void PaintPicture(const Picture& picture, const Area& area, Color color);
    void PaintSliced(const Picture& picture, const Area& area, float borderScale, Color color);
    void PaintTarget(const RenderTarget& target, const Area& area, Color color);

    // `spread` grows every glyph on all sides.
    void PaintGlyphs(const TextLayout& layout, Vec2 topLeft, float spread, Color color);

private:
    float Density() const;
    bool IsPixelForPixel(float density) const;
    Area Snapped(const Area& area, float density) const;
    bool Outline(const Area& area);
    void PaintQuad(const Area& area, DrawList::Source source, const Area& uv, Color color);

    Atlas& atlas;
    DrawList& list;
    State state;
    float restingDensity = 1;
    std::vector<Cut> cuts;  // on the screen; the first `state.cutCount` apply
    Polygon polygon;
};

}  // namespace engine
