/*
 * Turns a JSON art description into a texture or sprite by evaluating a signed distance function
 * at pixel centres. ParseArtDescription checks the general values and each shape's geometry;
 * PaintArt then reads each shape into a ShapePaint and paints them in list order, later ones over
 * earlier ones. MakeSdf supplies the distance, ReachOf the box worth scanning and FillAt the
 * colour, while Blend and Erase handle partly covered edges. MakeSdf must run before ReachOf,
 * which reads the same JSON fields unchecked.
 */
#include "engine/render/shape_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

#include "engine/core/json_text.h"
#include "engine/core/number_range.h"

namespace engine {

namespace {

using Sdf = std::function<float(Vec2)>;  // signed distance in pixels, negative inside

float Length(Vec2 v) { return v.length(); }

// Being noreturn, it can end MakeSdf without a return value there. The first argument is a
// ready-made prefix such as "shape 2: ".
[[noreturn]] void Bad(const std::string& where, const std::string& what) { throw std::runtime_error(where + what); }

// Any number of a shape, held to the designer bound so no infinity reaches the rasteriser.
float Coordinate(const nlohmann::json& v, const char* field, const std::string& where) {
    try {
        return engine::ReadNumber<float>(v);
    } catch (const FieldError& e) {
        Bad(where, std::string("\"") + field + "\": " + e.what());
    }
}

// A whole number within `r`, read through the range check, so a large one never wraps into a
// small one.
int WholeNumber(const nlohmann::json& v, const char* field, const NumberRange& r) {
    try {
        return engine::ReadNumber<int>(v, r);
    } catch (const FieldError& e) {
        throw std::runtime_error(std::string("\"") + field + "\": " + e.what());
    }
}

Vec2 ReadVec2(const nlohmann::json& j, const char* field, const std::string& where) {
    if (!j.contains(field)) Bad(where, std::string("missing \"") + field + "\"");
    const auto& v = j[field];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Bad(where, std::string("\"") + field + "\": expected [x, y], got " + JsonExcerpt(v));
    return {Coordinate(v[0], field, where), Coordinate(v[1], field, where)};
}

float ReadNumber(const nlohmann::json& j, const char* field, float fallback, const std::string& where) {
    // Only a missing field takes the fallback; one that is present with the wrong type, null
    // included, is an error.
    if (!j.contains(field)) return fallback;
    if (!j[field].is_number()) Bad(where, std::string("\"") + field + "\": expected a number, got " + JsonExcerpt(j[field]));
    return Coordinate(j[field], field, where);
}

Color ReadColor(const nlohmann::json& v, const Palette& palette, const std::string& where, const char* field) {
    if (!v.is_string()) Bad(where, std::string("\"") + field + "\": expected a colour text, got " + JsonExcerpt(v));
    const std::string text = v.get<std::string>();
    // "$wood" looks up the palette entry "wood", and an unknown name is an error rather than a
    // default colour.
    if (!text.empty() && text[0] == '$') {
        auto it = palette.find(text.substr(1));
        if (it == palette.end()) Bad(where, std::string("\"") + field + "\": no palette entry \"" + text.substr(1) + "\"");
        return it->second;
    }
    auto c = Color::Parse(text);
    if (!c) Bad(where, std::string("\"") + field + "\": not a colour: \"" + text + "\"");
    return *c;
}

// Returns a function that holds its numbers by value, so it no longer depends on the JSON.
// Distances are in the description's pixels.
Sdf MakeSdf(const nlohmann::json& s, const std::string& where) {
    if (!s.contains("shape") || !s["shape"].is_string()) Bad(where, "missing \"shape\"");
    const std::string kind = s["shape"].get<std::string>();
    if (kind == "roundRect" || kind == "rect") {
        const auto& r = s.contains("rect") ? s["rect"] : nlohmann::json();
        if (!r.is_array() || r.size() != 4) Bad(where, "\"rect\": expected [x, y, w, h]");
        for (const auto& e : r)
            if (!e.is_number()) Bad(where, "\"rect\": expected [x, y, w, h]");
        const Vec2 half{Coordinate(r[2], "rect", where) / 2, Coordinate(r[3], "rect", where) / 2};
        const Vec2 c{Coordinate(r[0], "rect", where) + half.x, Coordinate(r[1], "rect", where) + half.y};
        // The radius is capped at half the shorter side: a 20 by 10 rectangle with radius 9 gets 5
        // and becomes a pill.
        const float radius = std::clamp(ReadNumber(s, "radius", 0, where), 0.0f, std::min(half.x, half.y));
        return [=](Vec2 p) {
            // By symmetry one quadrant is enough, and q is measured from the centre of its corner
            // circle. With half size (10, 5) and radius 2, a point 12 to the right of the centre
            // gives q = (4, -3) and distance 4 + 0 - 2 = 2; the centre itself gives -3 - 2 = -5.
            Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        };
    }
    if (kind == "circle") {
        const Vec2 c = ReadVec2(s, "center", where);
        const float r = ReadNumber(s, "radius", 1, where);
        return [=](Vec2 p) { return Length(p - c) - r; };
    }
    if (kind == "ellipse") {
        const Vec2 c = ReadVec2(s, "center", where);
        const Vec2 r = ReadVec2(s, "radii", where);
        // Both radii are divisors below and in ReachOf, so zero has to be rejected here.
        if (r.x <= 0 || r.y <= 0) Bad(where, "\"radii\" must be positive");
        return [=](Vec2 p) {
            // Scaled-circle distance: exact on the axes, close enough elsewhere for flat art.
            Vec2 d{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
            float k = Length(d);
            return (k - 1) * std::min(r.x, r.y);
        };
    }
    if (kind == "capsule" || kind == "line") {
        const Vec2 a = ReadVec2(s, "from", where);
        const Vec2 b = ReadVec2(s, "to", where);
        // A line gives its full width and a capsule its radius, so a line of width 6 equals a
        // capsule of radius 3.
        const float r = kind == "line" ? ReadNumber(s, "width", 1, where) / 2 : ReadNumber(s, "radius", 1, where);
        return [=](Vec2 p) {
            Vec2 pa = p - a, ba = b - a;
            float den = Dot(ba, ba);
            // h is where p projects onto the segment, clamped to the ends, which makes them round.
            // When both ends coincide den is 0 and h stays 0, leaving a circle around that point.
            float h = den > 0 ? std::clamp(Dot(pa, ba) / den, 0.0f, 1.0f) : 0.0f;
            return Length(pa - ba * h) - r;
        };
    }
    if (kind == "polygon") {
        if (!s.contains("points") || !s["points"].is_array() || s["points"].size() < 3)
            Bad(where, "\"points\": expected at least three [x, y]");
        std::vector<Vec2> pts;
        for (const auto& pj : s["points"]) {
            if (!pj.is_array() || pj.size() != 2 || !pj[0].is_number() || !pj[1].is_number())
                Bad(where, "\"points\": expected [x, y] pairs");
            pts.push_back({Coordinate(pj[0], "points", where), Coordinate(pj[1], "points", where)});
        }
        return [pts](Vec2 p) {
            float d = Dot(p - pts[0], p - pts[0]);
            float sign = 1;
            // Starting j at the last point closes the outline, so the first point need not be
            // repeated. Distances stay squared until the single root at the end.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
                Vec2 e = pts[j] - pts[i], w = p - pts[i];
                float den = Dot(e, e);
                Vec2 b = w - e * (den > 0 ? std::clamp(Dot(w, e) / den, 0.0f, 1.0f) : 0.0f);
                d = std::min(d, Dot(b, b));
                // An edge flips the sign when it spans p's height and passes on one particular
                // side of p, so an odd number of flips means inside. Using >= at one end and < at
                // the other counts a corner shared by two edges correctly.
                bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
        };
    }
    Bad(where, "unknown shape \"" + kind + "\" (roundRect, rect, circle, ellipse, capsule, line, polygon)");
}

// Source-over mixing with straight alpha. Alpha 0.5 over alpha 0.5 gives outA = 0.5 + 0.5 * 0.5 =
// 0.75, and the source makes up 0.5 / 0.75, or two thirds, of the colour.
void Blend(Rgba8& dst, const Color& src, float coverage) {
    const float a = std::clamp(src.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    if (a >= 1) {  // what the mix below gives for an opaque source
        dst = Rgba8::From(src);
        return;
    }
    Color d = dst.toColor();
    const float outA = a + d.a * (1 - a);
    auto mix = [&](float s, float t) { return outA > 0 ? (s * a + t * d.a * (1 - a)) / outA : 0.0f; };
    dst = Rgba8::From({mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), outA});
}

// Only alpha is scaled: full alpha at coverage 0.25 drops to 0.75.
void Erase(Rgba8& dst, float coverage) {
    Color d = dst.toColor();
    d.a *= 1 - std::clamp(coverage, 0.0f, 1.0f);
    dst = Rgba8::From(d);
}

// The pixels of a w × h picture that a shape can reach: a box around its outline, wide enough
// that every pixel outside it lies half a pixel or more outside the shape (no coverage).
struct Reach {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end
};

// Expects a shape that MakeSdf has accepted. The box is clamped to the picture, so a shape well
// outside gives an empty one. A circle at x = 10 with radius 4 in a picture 32 wide gives x0 = 6 -
// 1 = 5 and x1 = 14 + 1 + 1 = 16, so columns 5 to 15 are scanned.
Reach ReachOf(const nlohmann::json& s, int w, int h) {
    float lo[2] = {0, 0}, hi[2] = {static_cast<float>(w), static_cast<float>(h)}, margin = 1;
    auto around = [&](Vec2 a, Vec2 b, Vec2 pad) {
        lo[0] = std::min(a.x, b.x) - pad.x, hi[0] = std::max(a.x, b.x) + pad.x;
        lo[1] = std::min(a.y, b.y) - pad.y, hi[1] = std::max(a.y, b.y) + pad.y;
    };
    const std::string kind = s["shape"].get<std::string>();
    auto vec = [&](const char* f) { return Vec2{s[f][0].get<float>(), s[f][1].get<float>()}; };
    if (kind == "roundRect" || kind == "rect") {
        const auto& r = s["rect"];
        const Vec2 a{r[0].get<float>(), r[1].get<float>()};
        around(a, a + Vec2{r[2].get<float>(), r[3].get<float>()}, {0, 0});
    } else if (kind == "circle") {
        const float r = s.value("radius", 1.0f);
        around(vec("center"), vec("center"), {r, r});
    } else if (kind == "ellipse") {
        // Its distance is the scaled circle's: coverage reaches a little further along the long axis.
        const Vec2 r = vec("radii");
        // With radii 40 and 10 the distance grows by 1 for every 4 pixels along the long axis, so
        // coverage ends 2 pixels past the edge there; the extra padding of 4 takes that in.
        const float k = std::max(r.x, r.y) / std::min(r.x, r.y);
        around(vec("center"), vec("center"), r + Vec2{k, k});
    } else if (kind == "capsule" || kind == "line") {
        const float r = kind == "line" ? s.value("width", 1.0f) / 2 : s.value("radius", 1.0f);
        around(vec("from"), vec("to"), {r, r});
    } else if (kind == "polygon") {
        lo[0] = lo[1] = 1e30f, hi[0] = hi[1] = -1e30f;
        for (const auto& pj : s["points"])
            for (int i = 0; i < 2; ++i)
                lo[i] = std::min(lo[i], pj[i].get<float>()), hi[i] = std::max(hi[i], pj[i].get<float>());
    }
    auto clampTo = [](float v, int n) { return std::clamp(static_cast<int>(std::floor(v)), 0, n); };
    return {clampTo(lo[0] - margin, w), clampTo(lo[1] - margin, h), clampTo(hi[0] + margin + 1, w),
            clampTo(hi[1] + margin + 1, h)};
}

// One shape with its palette names resolved, so the pixel loop in PaintArt touches no JSON.
struct ShapePaint {
    Sdf sdf;
    Reach reach;
    // A rectangle's part that is all inside, corners and edges left out (x1 <= x0 when none), in
    // the description's pixels: painted without asking the distance field.
    float solidX0 = 0, solidY0 = 0, solidX1 = 0, solidY1 = 0;
    bool erase = false;
    Color fill = Color::Clear();
    // Without a fill, a gradient or stripes are not painted either; an outline still is.
    bool hasFill = false;
    bool gradient = false;
    Color gradientTo;
    bool vertical = true;
    float lo = 0, hi = 1;  // gradient span along its axis
    bool stripes = false;
    Color stripeColor;
    float stripeWidth = 2, stripeGap = 2;
    Vec2 stripeAxis{1, 0};
    Color outline = Color::Clear();
    float outlineWidth = 0;
};

ShapePaint ReadShape(const nlohmann::json& s, const Palette& palette, const std::string& where, int w, int h) {
    if (!s.is_object()) Bad(where, "expected a shape object");
    ShapePaint p;
    p.sdf = MakeSdf(s, where);
    p.reach = ReachOf(s, w, h);
    if (const std::string kind = s["shape"].get<std::string>(); kind == "rect" || kind == "roundRect") {
        const auto& r = s["rect"];
        const float x = r[0].get<float>(), y = r[1].get<float>(), rw = r[2].get<float>(), rh = r[3].get<float>();
        // The same cap as in MakeSdf keeps the solid part clear of the rounded corners. A
        // rectangle at x = 10, 20 wide with radius 3, is solid from 13 to 27.
        const float radius = std::clamp(s.value("radius", 0.0f), 0.0f, std::min(rw, rh) / 2);
        p.solidX0 = x + radius, p.solidX1 = x + rw - radius;
        p.solidY0 = y + radius, p.solidY1 = y + rh - radius;
    }
    p.erase = s.value("erase", false);
    if (s.contains("fill")) {
        p.fill = ReadColor(s["fill"], palette, where, "fill");
        p.hasFill = true;
    }
    if (s.contains("outline")) {
        p.outline = ReadColor(s["outline"], palette, where, "outline");
        p.outlineWidth = ReadNumber(s, "outlineWidth", 2, where);
    }
    if (s.contains("gradient")) {
        const auto& g = s["gradient"];
        if (!g.is_object() || !g.contains("to")) Bad(where, "\"gradient\": expected {\"to\": colour}");
        p.gradient = true;
        p.gradientTo = ReadColor(g["to"], palette, where, "gradient.to");
        const std::string dir = g.value("direction", "vertical");
        if (dir != "vertical" && dir != "horizontal") Bad(where, "\"gradient.direction\": vertical or horizontal");
        p.vertical = dir == "vertical";
        // Span: the shape's extent along the axis, found by scanning the distance field.
        float lo = 1e9f, hi = -1e9f;
        for (int y = p.reach.y0; y < p.reach.y1; ++y)
            for (int x = p.reach.x0; x < p.reach.x1; ++x)
                if (p.sdf({x + 0.5f, y + 0.5f}) <= 0) {
                    // Pixel centres are measured, so a shape covering rows 0 to 9 spans 0.5 to 9.5
                    // and those two rows get the pure end colours. Only the part inside the
                    // picture counts.
                    float v = p.vertical ? y + 0.5f : x + 0.5f;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
        p.lo = lo;
        // A shape one pixel thick has lo equal to hi, and FillAt divides by their difference.
        p.hi = hi > lo ? hi : lo + 1;
    }
    if (s.contains("stripes")) {
        const auto& st = s["stripes"];
        if (!st.is_object() || !st.contains("color")) Bad(where, "\"stripes\": expected {\"color\": colour, ...}");
        p.stripes = true;
        p.stripeColor = ReadColor(st["color"], palette, where, "stripes.color");
        // These lower limits keep the stripe period above zero, which fmod in FillAt needs.
        p.stripeWidth = std::max(0.5f, ReadNumber(st, "width", 2, where));
        p.stripeGap = std::max(0.0f, ReadNumber(st, "gap", 2, where));
        const float angle = ReadNumber(st, "angle", 0, where) * std::numbers::pi_v<float> / 180;
        p.stripeAxis = {std::cos(angle), std::sin(angle)};
    }
    return p;
}

Color FillAt(const ShapePaint& p, Vec2 at) {
    Color c = p.fill;
    if (p.gradient) {
        // At a finer detail samples can lie outside the span: with detail 2 the first is at 0.25
        // while lo is 0.5, so t is clamped to 0.
        float t = std::clamp(((p.vertical ? at.y : at.x) - p.lo) / (p.hi - p.lo), 0.0f, 1.0f);
        c = {c.r + (p.gradientTo.r - c.r) * t, c.g + (p.gradientTo.g - c.g) * t, c.b + (p.gradientTo.b - c.b) * t,
             c.a + (p.gradientTo.a - c.a) * t};
    }
    if (p.stripes) {
        const float period = p.stripeWidth + p.stripeGap;
        float u = std::fmod(Dot(at, p.stripeAxis), period);
        // fmod keeps the sign of its first argument. With width 2 and gap 2, a projection of -1
        // becomes 3 and falls in the gap, so the pattern runs evenly through zero.
        if (u < 0) u += period;
        if (u < p.stripeWidth) c = p.stripeColor;
    }
    return c;
}

}  // namespace

// Throws on the first bad value. Of each shape only the geometry is checked here; its colours are
// looked up in PaintArt, where the skin is known.
ArtDescription ParseArtDescription(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected an art description object, got " + JsonExcerpt(j));
    ArtDescription a;
    const Vec2 size = ReadVec2(j, "size", "");
    // Fractions are dropped: 32.9 becomes 32, and 0.5 becomes 0, which the check below rejects.
    a.width = static_cast<int>(size.x);
    a.height = static_cast<int>(size.y);
    if (a.width <= 0 || a.height <= 0 || a.width > 4096 || a.height > 4096)
        throw std::runtime_error("\"size\": expected 1..4096 pixels each way, got " + JsonExcerpt(j["size"]));
    if (j.contains("pivot")) a.pivot = ReadVec2(j, "pivot", "");
    a.pixelsPerUnit = ReadNumber(j, "pixelsPerUnit", 100, "");
    if (a.pixelsPerUnit <= 0) throw std::runtime_error("\"pixelsPerUnit\" must be positive");
    if (j.contains("border")) {
        const auto& b = j["border"];
        if (!b.is_array() || b.size() != 4) throw std::runtime_error("\"border\": expected [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i)
            a.border[i] = WholeNumber(b[i], "border", range::Between(0, 4096));
    }
    if (j.contains("detail")) {
        // The limit is on the finished texture, so a width of 1024 allows a detail of 4 at most.
        a.detail = WholeNumber(j["detail"], "detail", range::Between(1, 8));
        if (a.width * a.detail > 4096 || a.height * a.detail > 4096)
            throw std::runtime_error("\"detail\": the texture would pass 4096 pixels each way");
    }
    if (j.contains("palette")) {
        if (!j["palette"].is_object()) throw std::runtime_error("\"palette\": expected {name: colour}");
        // Entries are read against an empty palette, so one cannot refer to another with "$".
        for (const auto& [key, value] : j["palette"].items()) a.palette[key] = ReadColor(value, {}, "palette: ", key.c_str());
    }
    if (j.contains("shapes")) {
        if (!j["shapes"].is_array()) throw std::runtime_error("\"shapes\": expected a list");
        a.shapes = j["shapes"];
    }
    // Paint once with the description's palette on a tiny canvas to check every shape now.
    for (size_t i = 0; i < a.shapes.size(); ++i) MakeSdf(a.shapes[i], "shape " + std::to_string(i) + ": ");
    return a;
}

TexturePtr PaintArt(const ArtDescription& art, const Palette& skin, const std::string& name) {
    Palette palette = art.palette;
    // Skin entries replace the description's own of the same name, and new names are added.
    for (const auto& [k, v] : skin) palette[k] = v;
    // Shapes are read in the description's pixels; a texture pixel is 1 / detail of one, and
    // distances are measured in texture pixels for the edges' anti-aliasing.
    const int n = art.detail, w = art.width * n;
    const float step = 1.0f / static_cast<float>(n);
    auto tex = std::make_shared<Texture>(w, art.height * n, Color::Clear(), name);
    auto& px = tex->pixels();
    for (size_t i = 0; i < art.shapes.size(); ++i) {
        const ShapePaint p =
            ReadShape(art.shapes[i], palette, "shape " + std::to_string(i) + ": ", art.width, art.height);
        // A fully covered pixel under an opaque colour simply takes it; one the same along a
        // row (plain, or a vertical gradient) is worked out once a row.
        const bool opaque = p.hasFill && p.fill.a >= 1 && (!p.gradient || p.gradientTo.a >= 1) &&
                            (!p.stripes || p.stripeColor.a >= 1);
        const bool byRow = opaque && !p.stripes && (!p.gradient || p.vertical);
        // The solid part's pixels: those whose centre lies half a pixel or more inside.
        const float inset = p.outlineWidth;  // the outline is drawn inside the edge
        // With detail 1, no outline and a solid part from 10 to 30, this gives 11 up to but not
        // including 29; the pixels left out go through the distance test. Shapes other than
        // rectangles have a solid part of 0 to 0, so the start ends up past the end and no run is
        // filled.
        const int sx0 = static_cast<int>(std::ceil((p.solidX0 + inset) * n)) + 1;
        const int sx1 = static_cast<int>(std::floor((p.solidX1 - inset) * n)) - 1;
        const int sy0 = static_cast<int>(std::ceil((p.solidY0 + inset) * n)) + 1;
        const int sy1 = static_cast<int>(std::floor((p.solidY1 - inset) * n)) - 1;
        const int rx0 = std::max(sx0, p.reach.x0 * n), rx1 = std::min(sx1, p.reach.x1 * n);
        for (int y = p.reach.y0 * n; y < p.reach.y1 * n; ++y) {
            Rgba8 rowBytes;
            bool rowReady = false;
            const bool solidRow = byRow && !p.erase && y >= sy0 && y < sy1 && rx0 < rx1;
            for (int x = p.reach.x0 * n; x < p.reach.x1 * n; ++x) {
                if (solidRow && x == rx0) {
                    if (!rowReady) rowBytes = Rgba8::From(FillAt(p, {(x + 0.5f) * step, (y + 0.5f) * step}));
                    rowReady = true;
                    Rgba8* row = &px[static_cast<size_t>(y) * w];
                    std::fill(row + rx0, row + rx1, rowBytes);
                    // The loop's own ++x then lands on rx1, the first pixel after the filled run.
                    x = rx1 - 1;
                    continue;
                }
                const Vec2 at{(x + 0.5f) * step, (y + 0.5f) * step};
                // Multiplying by n gives texture pixels, so the soft edge stays one texture pixel
                // wide at any detail.
                const float d = p.sdf(at) * n;
                // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside; d =
                // 0.25 gives 0.25.
                const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Rgba8& dst = px[static_cast<size_t>(y) * w + x];
                // An erasing shape stops here, so its fill and outline are not painted.
                if (p.erase) {
                    Erase(dst, cover);
                    continue;
                }
                if (byRow && cover >= 1) {
                    if (!rowReady) rowBytes = Rgba8::From(FillAt(p, at)), rowReady = true;
                    dst = rowBytes;
                } else if (opaque && cover >= 1) {
                    dst = Rgba8::From(FillAt(p, at));
                } else if (p.hasFill) {
                    Blend(dst, FillAt(p, at), cover);
                }
                if (p.outlineWidth > 0) {
                    // The outline is the shape minus the same shape shrunk by outlineWidth. With
                    // width 2 and detail 1, d = -1 gives 1 - 0 = 1, d = -2 gives 1 - 0.5 = 0.5 and
                    // d = -3 gives 1 - 1 = 0.
                    const float inner = std::clamp(0.5f - (d + p.outlineWidth * n), 0.0f, 1.0f);
                    Blend(dst, p.outline, cover - inner);
                }
            }
        }
    }
    // The pixels were written directly, so Apply is what lets painters notice that their copies
    // are out of date.
    tex->Apply();
    return tex;
}

SpritePtr MakeArtSprite(const ArtDescription& art, const Palette& skin, const std::string& name) {
    // Detail scales the texture and pixelsPerUnit alike: 64 pixels at 100 become 128 at 200, still
    // 0.64 units. The borders below are in description pixels and need the same factor.
    auto s = Sprite::Create(PaintArt(art, skin, name), art.pivot, art.pixelsPerUnit * art.detail);
    s->name = name;
    for (int i = 0; i < 4; ++i) s->border[i] = art.border[i] * art.detail;
    return s;
}

}  // namespace engine
