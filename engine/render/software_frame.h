#pragma once
// A frame of the software path, recorded draw by draw and played into the surface at its end.
// The draws from the clear on that match the last frame's, draw for draw (the scenery behind
// everything that moves), are not drawn again: the surface as they left it was kept, and is
// copied back. The result is the same, pixel for pixel, as drawing them.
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

private:
    enum class Kind { Clear, Quad, Other };
    struct Draw {
        Kind kind;
        Quad quad;
        std::function<void()> other;
        bool operator==(const Draw& o) const;
    };
    void Run(SoftwareRaster& raster, const Draw& d);

    bool recording_ = false;
    std::vector<Draw> draws_, last_;
    std::vector<uint8_t> kept_;  // the surface after the first keptAt_ draws of last_
    size_t keptAt_ = 0;
};

}  // namespace engine
