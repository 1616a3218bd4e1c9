/*
 * Finds out what a template looks like without placing it in the game: TemplateLook builds a copy
 * in a scratch world, lets its painters run, collects the visible sprites and sorts them into
 * drawing order. TemplatePictureSprite turns that list into one sprite and keeps it in the
 * template's memo, so the copy is built once for each path, size and crop.
 */
#include "engine/render/template_look.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/render/look_painter.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

void Paint(GameObject& o) {
    for (const auto& c : o.components())
        if (auto* painter = dynamic_cast<LookPainter*>(c.get())) painter->PaintLook();
    for (Transform* child : o.transform().children()) Paint(child->gameObject());
}

// A sprite with its sort keys, taken out of the scratch world so that it stays usable after that
// world is gone.
struct Drawn {
    int layer, order;
    float depth;
    size_t index;
    PlacedSprite placed;
};

void Collect(GameObject& o, std::vector<Drawn>& out) {
    // Asks for the object's own flag, because the copy hangs under an inactive parent. Returning
    // here leaves out the children as well.
    if (!o.activeSelf()) return;
    for (SpriteRenderer* r : o.GetComponents<SpriteRenderer>()) {
        // The index is the number collected so far, so parents come before their children and
        // siblings keep their order when all other keys tie.
        Drawn d{SortingLayers::IndexOf(r->sortingLayer), r->sortingOrder, o.transform().position().z, out.size(), {}};
        d.placed.sprite = r->currentSprite();
        d.placed.tint = r->color;
        if (r->enabled() && r->color.a > 0 && r->WorldCorners(d.placed.corners)) out.push_back(d);
    }
    for (Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}

// A sprite drawn upright, unmirrored and untinted needs no picture of its own.
bool ShownAsItStands(const PlacedSprite& p) {
    // Corners 0 to 1 must run right and 0 to 3 up, with no slant at all. The fourth corner needs
    // no test, as an affine map of a rectangle settles it from the other three.
    const Vec2* c = p.corners;
    return p.tint == Color::White() && c[1].x > c[0].x && c[3].y > c[0].y && c[1].y == c[0].y && c[3].x == c[0].x;
}

// The pictures of one template; its look depends on its data and the process's sprites only.
struct Pictures : TemplateMemo {
    std::map<std::tuple<std::string, int, PictureCrop>, SpritePtr> made;
};

}  // namespace

std::vector<PlacedSprite> TemplateLook(const World& world, const Template& t, const std::string& path) {
    const TemplateLibrary& library = world.templates();
    std::vector<Drawn> drawn;
    {
        World scratch;  // becomes the current world only for as long as this block runs
        scratch.layers() = world.layers();
        GameObject& asleep = scratch.CreateObject("asleep");
        asleep.SetActive(false);
        GameObject& copy = library.Build(scratch, t, nullptr, &asleep.transform());
        Transform* subject = path.empty() ? &copy.transform() : copy.transform().Find(path);
        if (!subject) throw TemplateError(t.file() + ": template \"" + t.name() + "\": no object \"" + path + "\" to picture");
        // Runs before collecting, so that Collect reads sprites and colours as the painters left
        // them, and over the whole copy even when only a part is pictured.
        Paint(copy);
        Collect(subject->gameObject(), drawn);
    }
    // The render system's order: sorting layer, order, further back (larger z) first, then creation.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        // Depth is swapped between the two sides to sort it downwards: with equal layer and order,
        // z 5 is drawn before z 1, which ends up on top.
        return std::tie(a.layer, a.order, b.depth, a.index) < std::tie(b.layer, b.order, a.depth, b.index);
    });
    std::vector<PlacedSprite> out;
    for (Drawn& d : drawn) out.push_back(std::move(d.placed));
    return out;
}

SpritePtr TemplatePictureSprite(World& world, const Template& t, const std::string& path, int longSide,
                                PictureCrop crop) {
    auto& made = t.Memo<Pictures>().made;
    const auto key = std::make_tuple(path, longSide, crop);
    if (auto it = made.find(key); it != made.end()) return it->second;
    std::vector<PlacedSprite> look = TemplateLook(world, t, path);
    SpritePtr picture;
    // The sprite itself is handed back at its own resolution, so longSide has no effect in this
    // case.
    if (look.size() == 1 && crop.whole() && ShownAsItStands(look.front())) {
        picture = look.front().sprite;
    } else if (TexturePtr tex = ComposePicture(look, longSide, 2, crop)) {
        auto s = Sprite::Create(tex);
        s->name = "picture of " + t.name();
        picture = s;
    }
    // Null is stored too, so a template with nothing to show is not built again; a throw from
    // TemplateLook stores nothing.
    made[key] = picture;
    return picture;
}

}  // namespace engine
