/*
 * Runs a full-screen advert from two pieces of state, an open flag and the seconds remaining.
 * Presenting opens it and restarts the countdown, each rendered frame feeds in unscaled time, and
 * a close press is accepted only once the countdown has run out. The canvas merely mirrors that
 * state through one refresh routine, so the logic also works with no view.
 */
#include "engine/services/advert_overlay.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine::services {

namespace {
ui::RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto* rt = o.AddComponent<ui::RectTransform>();
    // Equal anchors pin the rectangle to one point of the parent, so sizeDelta is its actual size
    // and the offset is measured to its centre.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return *rt;
}

ui::Label& AddLabel(GameObject& o, const std::string& text, float size, bool bold) {
    auto* label = o.AddComponent<ui::Label>();
    label->text = text;
    label->fontSize = size;
    label->bold = bold;
    // Keeps the text from taking presses, so the caption lying over the close button does not
    // block it.
    label->raycastTarget = false;
    return *label;
}
}  // namespace

void AdvertOverlay::Present(AdFormat format, const AdInfo&) {
    open_ = true;
    format_ = format;
    remaining_ = closeAfter_;
    // The view is built once and reused by later adverts. Without a world the advert still opens,
    // just with nothing on screen.
    if (!view_)
        if (World* w = World::CurrentOrNull()) BuildView(*w);
    RefreshView();
}

void AdvertOverlay::BuildView(World& world) {
    GameObject& root = world.CreateObject("AdvertOverlay");
    world.DontDestroyOnLoad(root);
    root.AddComponent<ui::Canvas>()->sortingOrder = kSortingOrder;
    root.AddComponent<ui::RectTransform>();

    // The backdrop covers the screen and takes every press meant for the game below.
    GameObject& backdrop = world.CreateObject("Backdrop", &root.transform());
    ui::RectTransform& full = Place(backdrop, {0, 0}, {}, {});
    // Spreading the anchors from corner to corner stretches the zero-size rectangle over its whole
    // parent.
    full.anchorMax = {1, 1};
    backdrop.AddComponent<ui::Image>()->color = Color::FromBytes(18, 20, 28);

    GameObject& title = world.CreateObject("Title", &root.transform());
    Place(title, {0.5f, 0.5f}, {0, 40}, {700, 90});
    AddLabel(title, kTitle, 56, true);
    GameObject& countdown = world.CreateObject("Countdown", &root.transform());
    Place(countdown, {0.5f, 0.5f}, {0, -50}, {500, 50});
    countdown_ = &AddLabel(countdown, closeCaption(), 28, false);

    GameObject& close = world.CreateObject("Close", &root.transform());
    // Measured from the top right corner to the button's centre: 110 less half of 180 leaves a
    // margin of 20 at the side, and 50 less half of 64 leaves 18 at the top.
    Place(close, {1, 1}, {-110, -50}, {180, 64});
    close.AddComponent<ui::Image>()->color = Color::FromBytes(70, 74, 90);
    close.AddComponent<ui::Button>()->onClick.Add(&root, [this] { PressClose(); });
    GameObject& closeText = world.CreateObject("Text", &close.transform());
    Place(closeText, {0.5f, 0.5f}, {}, {180, 64});
    AddLabel(closeText, "Close", 28, true);
    // The button is still active here; the refresh that follows in Present hides it until the
    // countdown ends.
    closeButton_ = &close;
    view_ = &root;
}

void AdvertOverlay::RefreshView() {
    if (!view_) return;
    if (view_->activeSelf() != open_) view_->SetActive(open_);
    if (countdown_) countdown_->text = remaining_ > 0 ? closeCaption() : "";
    if (closeButton_ && closeButton_->activeSelf() != closeAvailable()) closeButton_->SetActive(closeAvailable());
}

void AdvertOverlay::Tick(float realSeconds) {
    // May end below zero: 5 seconds in steps of 2 go 3, 1, -1 and then stay there.
    if (open_ && remaining_ > 0) remaining_ -= realSeconds;
    RefreshView();
}

bool AdvertOverlay::PressClose() {
    if (!closeAvailable()) return false;
    // Closed before the client is told, so if that call leads to a new Present, the new advert's
    // open state is not overwritten.
    open_ = false;
    RefreshView();
    client_.FinishShowing(true);
    return true;
}

std::string AdvertOverlay::closeCaption() const {
    if (remaining_ <= 0) return "Close";
    // Rounds up, so 4.2 seconds reads "Close in 5" and the number never shows 0 while time
    // remains.
    return "Close in " + std::to_string(static_cast<int>(std::ceil(remaining_)));
}

void AdvertOverlay::Render() {
    if (World* w = World::CurrentOrNull()) Tick(w->clock().unscaledDeltaTime);
}

}  // namespace engine::services
