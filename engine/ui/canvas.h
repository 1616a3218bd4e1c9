#pragma once
// The root of a user interface drawn over the world in screen space. Its objects below are laid
// out (RectTransform) and drawn depth first, parents before children, each frame; canvases
// draw in `sortingOrder`. The canvas also answers the hit test: which elements lie under a
// screen point, topmost first. A canvas should be a root object: its own placement is set to
// the screen's (centre, canvas scale), which a parent's placement would shift.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/screen_layer.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // draw position within its canvas; larger is on top
};

class Canvas : public Component, public ScreenLayer {
public:
    int sortingOrder = 0;

    // Screen pixels per canvas unit (from a CanvasScaler on the same object, else 1).
    float scaleFactor() const;
    // Size of the canvas in its own units.
    Vec2 size() const;
    // Lays out every element below from the current screen size.
    void Layout();
    // Elements under the point whose graphic is a raycast target, topmost first.
    void Raycast(Vec2 screen, std::vector<RaycastResult>& out);

    void DrawScreen(Painter& painter) override;
    int screenOrder() const override { return sortingOrder; }
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled root canvas, for hit tests across the whole interface.
    static std::vector<Canvas*> All();

private:
    // Layout, telling `placed` of each object of the canvas as it gets its final place.
    template <class Placed>
    void LayoutThen(Placed&& placed);
};

// Hit test over every canvas: elements under a screen point, topmost first.
std::vector<RaycastResult> RaycastAll(Vec2 screen);

}  // namespace engine::ui
