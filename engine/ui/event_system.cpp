/*
 * Turns the mouse and the first touch into hover, press, drag and release on controls. Update hit
 * tests the pointer, climbs from the topmost element to its control, moves the hover flag there
 * and then handles the buttons. The pressed control is remembered until release, so drags and the
 * release reach it even after the pointer has left it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

RB_COMPONENT(EventSystem) {}

namespace {

struct Pointer {
    Vec2 position;
    bool down = false, held = false, up = false;
};

// The mouse button and the first touch both count; whichever moved last places the pointer.
Pointer ReadPointer() {
    Pointer p;
    p.position = Input::mousePosition();
    p.down = Input::GetMouseButtonDown(0);
    p.held = Input::GetMouseButton(0);
    p.up = Input::GetMouseButtonUp(0);
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        p.down |= t.phase == TouchPhase::Began;
        p.up |= t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held |= t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary || t.phase == TouchPhase::Began;
    }
    return p;
}
}  // namespace

EventSystem* EventSystem::current() {
    for (EventSystem* e : Live())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::OnEnable() { Enlist(); }

void EventSystem::OnDisable() {
    Delist();
    // Disabling in the middle of a press drops it without a PointerUp call.
    if (Selectable* s = pressed_.get()) s->pressed_ = false;
    pressed_.reset();
}

bool EventSystem::IsPointerOverGameObject() const { return !ui::RaycastAll(Input::mousePosition()).empty(); }

Selectable* EventSystem::ControlAt(GameObject* element) {
    for (GameObject* o = element; o; o = o->parent())
        if (auto* s = o->FindComponent<Selectable>([](Selectable& s) { return s.isActiveAndEnabled(); })) return s;
    return nullptr;
}

void EventSystem::Update() {
    if (current() != this) return;  // one event system drives the pointer
    const Pointer p = ReadPointer();
    const bool still = !p.down && !p.up && p.position == lastPosition_;
    // A look restarts the count at 0, so five still frames are skipped and the sixth looks; a
    // held, unmoving pointer sends no drag on the skipped ones.
    if (still && ++framesSinceLook_ < kStillPointerFrames) return;  // nothing to press, the hover holds
    framesSinceLook_ = 0;
    lastPosition_ = p.position;
    const auto hits = ui::RaycastAll(p.position);
    // Only the topmost element counts: if neither it nor a parent has an enabled control, it
    // blocks the controls it covers.
    Selectable* under = hits.empty() ? nullptr : ControlAt(hits.front().gameObject);

    if (Selectable* old = pointedAt_.get(); old && old != under) old->pointedAt_ = false;
    pointedAt_.reset(under);
    if (under) under->pointedAt_ = true;

    if (p.down && !pressed_ && under) {
        pressed_.reset(under);
        under->PointerDown(p.position);
    }
    if (Selectable* s = pressed_.get(); s && p.held && !p.down) s->PointerDrag(p.position);
    if (p.up) {
        // Down is handled before up, so a press and release within one frame still reach the
        // control as a pair.
        if (Selectable* s = pressed_.get()) s->PointerUp(p.position, under == s);
        pressed_.reset();
    }
}

bool IsPointerOverUI() {
    EventSystem* e = EventSystem::current();
    return e && e->IsPointerOverGameObject();
}

}  // namespace engine::ui
