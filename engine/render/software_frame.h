#pragma once
// A frame of the software path, recorded draw by draw and played into the surface at its end.
// The draws from the clear on that match the last frame's, draw for draw (the scenery behind
// everything that moves), are not drawn again: the surface as they left it was kept, and is
// copied back. The result is the same, pixel for pixel, as drawing them. A frame that matches
// the last one whole is not played at all; one that differs from it only in a few quads of the
// same kinds (a turning wheel, a blinking hint) is played only inside the box around them,
// over the last frame still in the surface.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/software_raster.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class SoftwareFrame {
public:
    // A quad for SoftwareRaster; `texels` null for a flat one. `copy` names the texels' content:
    // equal copies hold equal pixels.
    struct Quad {
        const Rgba8* texels = nullptr;
        uint64_t copy = 0;
        int width = 0, height = 0;
        PixelRect src;
        Vec2 corners[4];
        Rgba8 color;  // the tint, or the flat colour

        bool operator==(const Quad& o) const;
    };

    void Begin();
    bool recording() const { return recording_; }
    void Clear(Rgba8 color);
    void Add(const Quad& quad);
    // Anything else (drawn through SDL); it never matches, so what follows it is always drawn.
    void AddOther(std::function<void()> draw);

    // Plays the frame into `raster`'s surface. `syncSdl` runs SDL's queued drawing, before the
    // surface is read or written past it.
    void Play(SoftwareRaster& raster, const std::function<void()>& syncSdl);
    // Forgets the kept surface (the surface was replaced).
    void Reset();

    size_t keptDraws() const { return keptAt_; }  // draws the last frame copied back, for tests
    // The pixels the last frame played may have changed, x0 <= x < x1, y0 <= y < y1 (y down):
    // none when it was the same as the one before, the whole surface when it was drawn whole.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    const Area& changed() const { return changed_; }

private:
    enum class Kind { Clear, Quad, Other };
    struct Draw {
        Kind kind;
        Quad quad;
        std::function<void()> other;
        bool operator==(const Draw& o) const;
    };
    void Run(SoftwareRaster& raster, const Draw& d);
    // The box around the quads that differ from the last frame's, when everything else is the
    // same and the box is small enough to be worth redrawing on its own.
    bool SmallChange(const SoftwareRaster& raster, Area& box) const;

    bool recording_ = false;
    std::vector<Draw> draws_, last_;
    std::vector<uint8_t> kept_;  // the surface after the first keptAt_ draws of last_
    size_t keptAt_ = 0;
    Area changed_;
    bool whole_ = false;  // the surface holds last_ drawn whole
};

}  // namespace engine
