/*
 * Draws one frame from start to finish: it sets the screen size, clears, draws this world's
 * visible renderers back to front, then the screen layers, and ends the painter's frame. Without a
 * main camera in this world the renderers are skipped, but the screen layers still draw.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sorting_layers.h"

namespace engine {

RenderSystem::RenderSystem(World& world, Painter& painter) : world_(world), painter_(painter) {}

void RenderSystem::Render() { DrawFrame(); }

void RenderSystem::DrawFrame() {
    Screen::SetSize(painter_.width(), painter_.height());
    drawn_ = 0;
    Camera* cam = Camera::main();
    if (cam && &cam->gameObject().world() != &world_) cam = nullptr;
    painter_.BeginFrame();
    painter_.Clear(cam ? cam->backgroundColor : emptyColor);
    if (cam) {
        struct Item {
            int layer;
            int order;
            float z;
            uint64_t id;
            Renderer* r;
        };
        std::vector<Item> items;
        for (Renderer* r : Renderer::Enabled()) {
            if (!r->isVisible() || &r->gameObject().world() != &world_) continue;
            items.push_back({SortingLayers::IndexOf(r->sortingLayer), r->sortingOrder, r->transform().position().z,
                             r->gameObject().id(), r});
        }
        // The z values are swapped between the two sides, so a larger z sorts first and is painted
        // over: z = 5 draws before z = 1. The id settles remaining ties.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return std::tie(a.layer, a.order, b.z, a.id) < std::tie(b.layer, b.order, a.z, b.id);
        });
        for (const Item& it : items) it.r->Draw(painter_, *cam);
        drawn_ = items.size();
    }
    // Enabled() returns the shared list itself, so a copy is sorted; the stable sort keeps its
    // order for equal screenOrder values.
    std::vector<ScreenLayer*> layers = ScreenLayer::Enabled();
    std::stable_sort(layers.begin(), layers.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->screenOrder() < b->screenOrder(); });
    for (ScreenLayer* l : layers) l->DrawScreen(painter_);
    painter_.EndFrame();
}

}  // namespace engine
