#include "engine/render/software_frame.h"

#include <utility>

namespace engine {

bool SoftwareFrame::Quad::operator==(const Quad& o) const {
    if (copy != o.copy || (texels == nullptr) != (o.texels == nullptr) || width != o.width || height != o.height ||
        !(src == o.src) || !(color == o.color))
        return false;
    for (int i = 0; i < 4; ++i)
        if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
    return true;
}

bool SoftwareFrame::Draw::operator==(const Draw& o) const {
    if (kind != o.kind || kind == Kind::Other) return false;
    return kind == Kind::Clear ? quad.color == o.quad.color : quad == o.quad;
}

void SoftwareFrame::Begin() {
    draws_.clear();
    recording_ = true;
}

void SoftwareFrame::Clear(Rgba8 color) {
    Draw d{Kind::Clear, {}, {}};
    d.quad.color = color;
    draws_.push_back(std::move(d));
}

void SoftwareFrame::Add(const Quad& quad) { draws_.push_back({Kind::Quad, quad, {}}); }

void SoftwareFrame::AddOther(std::function<void()> draw) { draws_.push_back({Kind::Other, {}, std::move(draw)}); }

void SoftwareFrame::Reset() {
    kept_.clear();
    keptAt_ = 0;
    last_.clear();
}

void SoftwareFrame::Run(SoftwareRaster& raster, const Draw& d) {
    switch (d.kind) {
        case Kind::Clear: raster.ClearTo(d.quad.color); break;
        case Kind::Quad:
            if (d.quad.texels)
                raster.DrawTexture(d.quad.texels, d.quad.width, d.quad.height, d.quad.src, d.quad.corners, d.quad.color);
            else
                raster.Fill(d.quad.corners, d.quad.color);
            break;
        case Kind::Other: d.other(); break;
    }
}

void SoftwareFrame::Play(SoftwareRaster& raster, const std::function<void()>& syncSdl) {
    recording_ = false;
    // The draws this frame shares with the last, from a clear on.
    size_t common = 0;
    if (!draws_.empty() && draws_[0].kind == Kind::Clear)
        while (common < draws_.size() && common < last_.size() && draws_[common] == last_[common]) ++common;
    size_t start = 0;
    if (keptAt_ > 0 && keptAt_ <= common && raster.Restore(kept_)) {
        start = keptAt_;
    } else {
        keptAt_ = 0;
    }
    auto keep = [&](size_t at) {
        syncSdl();
        raster.Save(kept_);
        keptAt_ = at;
    };
    for (size_t i = start; i < draws_.size(); ++i) {
        if (i == common && common > keptAt_) keep(common);  // more of the frame stayed still: keep more
        // SDL draws into the same surface: what it has queued goes first.
        if (draws_[i].kind != Kind::Other) syncSdl();
        Run(raster, draws_[i]);
    }
    if (common > keptAt_ && common == draws_.size()) keep(common);
    syncSdl();  // the surface holds the whole frame for whoever reads it next
    last_ = std::move(draws_);
    draws_.clear();
}

}  // namespace engine
