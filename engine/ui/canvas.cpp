#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RB_COMPONENT(Canvas) { f.Field("sortingOrder", &Canvas::sortingOrder); }

namespace {

template <class Fn>
void VisitOwnDrawn(GameObject& o, Fn&& fn) {
    o.ForEachComponent<Graphic>([&fn](Graphic& g) {
        if (g.enabled()) fn(g);
    });
}

// Lays out an object's children inside a rectangle; objects without a RectTransform pass their
// parent's rectangle on. `placed` hears of each element once it and everything above it have
// their final places (depth first, parents before children, as they are drawn): nothing laid
// out after it moves it.
template <class Placed>
void LayoutChildren(Transform& parent, Vec2 size, Vec2 pivot, Placed&& placed) {
    for (Transform* child : parent.children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) {
            rt->Layout(size, pivot);
            if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled() && group->Arrange(*rt)) {
                rt->Layout(size, pivot);  // it changed its own size: place it again, then its children
                group->Arrange(*rt);
            }
            placed(o);
            LayoutChildren(*child, rt->size(), rt->pivot, placed);
        } else {
            placed(o);
            LayoutChildren(*child, size, pivot, placed);
        }
    }
}

template <class Fn>
void VisitDrawn(Transform& t, Fn&& fn) {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy()) return;
    VisitOwnDrawn(o, fn);
    for (Transform* child : t.children()) VisitDrawn(*child, fn);
}

}  // namespace

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) : 1.0f;
}

Vec2 Canvas::size() const {
    const float k = scaleFactor();
    return {Screen::width() / k, Screen::height() / k};
}

void Canvas::Layout() {
    LayoutThen([](GameObject&) {});
}

template <class Placed>
void Canvas::LayoutThen(Placed&& placed) {
    const LayoutGroup::Pass pass;
    const float k = scaleFactor();
    Transform& t = transform();
    const Vec3 centre{Screen::width() * 0.5f, Screen::height() * 0.5f, t.localPosition().z};
    if (t.localPosition() != centre) t.SetLocalPosition(centre);
    if (t.localEulerAngles() != Vec3{}) t.SetLocalEulerAngles({});
    if (t.localScale() != Vec3{k, k, 1}) t.SetLocalScale({k, k, 1});
    if (auto* rt = GetComponent<RectTransform>()) rt->SetRootRect(size());
    placed(gameObject());
    LayoutChildren(t, size(), {0.5f, 0.5f}, placed);
}

void Canvas::DrawScreen(Painter& painter) {
    if (!isActiveAndEnabled()) return;
    Layout();
    const float k = scaleFactor();
    VisitDrawn(transform(), [&](Graphic& g) {
        if (auto* rt = g.rectTransform()) g.DrawGraphic(painter, *rt, k);
    });
}

void Canvas::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
    if (!isActiveAndEnabled()) return;
    std::vector<RaycastResult> hits;
    int depth = 0;
    // Tested in the same pass that lays the elements out, each once it has its place.
    LayoutThen([&](GameObject& o) {
        VisitOwnDrawn(o, [&](Graphic& g) {
            ++depth;
            if (!g.raycastTarget) return;
            auto* rt = g.rectTransform();
            if (rt && rt->Contains(screen)) hits.push_back({&g.gameObject(), &g, sortingOrder, depth});
        });
    });
    out.insert(out.end(), hits.rbegin(), hits.rend());
}

void Canvas::OnEnable() { RegisterScreenLayer(); }
void Canvas::OnDisable() { UnregisterScreenLayer(); }

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (ScreenLayer* l : ScreenLayer::Enabled())
        if (auto* c = dynamic_cast<Canvas*>(l); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

std::vector<RaycastResult> RaycastAll(Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::All();
    // Topmost canvas first; among equal orders the later-enabled one draws on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<RaycastResult> out;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) (*it)->Raycast(screen, out);
    return out;
}

}  // namespace engine::ui
