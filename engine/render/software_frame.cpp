#include "engine/render/software_frame.h"

#include <algorithm>
#include <cmath>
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
    whole_ = false;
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

namespace {

// The pixels a quad may cover, with one of margin.
SoftwareFrame::Area Bounds(const SoftwareFrame::Quad& q) {
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& c : q.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    auto low = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e6f, 1e6f)) - 1; };
    auto high = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e6f, 1e6f)) + 1; };
    return {low(x0), low(y0), high(x1), high(y1)};
}

void Grow(SoftwareFrame::Area& a, const SoftwareFrame::Area& b) {
    if (a.empty()) {
        a = b;
        return;
    }
    a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

bool SoftwareFrame::SmallChange(const SoftwareRaster& raster, Area& box) const {
    // Only over the last frame whole, draw for draw the same kinds: SDL's own draws cannot be
    // limited to the box, and a clear that changes colour changes everything.
    if (!whole_ || draws_.size() != last_.size()) return false;
    box = {};
    for (size_t i = 0; i < draws_.size(); ++i) {
        const Draw &now = draws_[i], &before = last_[i];
        if (now.kind != before.kind || now.kind == Kind::Other) return false;
        if (now == before) continue;
        if (now.kind == Kind::Clear) return false;
        Grow(box, Bounds(now.quad));
        Grow(box, Bounds(before.quad));
    }
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, raster.width()), std::min(box.y1, raster.height())};
    if (box.empty()) return false;
    // Beyond a third of the surface, copying back the kept scenery and drawing the rest costs
    // about as much as drawing every quad inside the box.
    const long long area = static_cast<long long>(box.x1 - box.x0) * (box.y1 - box.y0);
    return area * 3 <= static_cast<long long>(raster.width()) * raster.height();
}

void SoftwareFrame::Play(SoftwareRaster& raster, const std::function<void()>& syncSdl) {
    recording_ = false;
    // The draws this frame shares with the last, from a clear on.
    size_t common = 0;
    if (!draws_.empty() && draws_[0].kind == Kind::Clear)
        while (common < draws_.size() && common < last_.size() && draws_[common] == last_[common]) ++common;
    // A frame the same as the last, draw for draw, is already in the surface.
    if (whole_ && common == draws_.size() && common == last_.size()) {
        changed_ = {};
        draws_.clear();
        return;
    }
    Area box;
    if (SmallChange(raster, box)) {
        if (keptAt_ > common) keptAt_ = 0;  // the kept scenery is no longer this frame's
        raster.Clip(box.x0, box.y0, box.x1, box.y1);
        for (const Draw& d : draws_) Run(raster, d);
        raster.Unclip();
        changed_ = box;
        last_ = std::move(draws_);
        draws_.clear();
        return;
    }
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
    changed_ = {0, 0, raster.width(), raster.height()};
    whole_ = true;
    last_ = std::move(draws_);
    draws_.clear();
}

}  // namespace engine
