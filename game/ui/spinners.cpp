/*
 * Turns pictures and wheels a little each frame through the two TurnBy overloads. Each Update
 * scales its rate by the frame's time step and gives the sign that sets the direction; the picture
 * overload skips an empty handle, so unwired spinners do no harm.
 */
#include "game/ui/spinners.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

RB_COMPONENT(RotationWheel) {}
RB_COMPONENT(RotationWin) {
    f.Field("spinner", &RotationWin::spinner);
    f.Field("speed", &RotationWin::speed);
}
RB_COMPONENT(SpinningWheel) { f.Field("speed", &SpinningWheel::speed); }
RB_COMPONENT(RotationLoad) {
    f.Field("spinner", &RotationLoad::spinner);
    f.Field("otherSpinner", &RotationLoad::otherSpinner);
    f.Field("speed", &RotationLoad::speed);
    f.Field("panelHome", &RotationLoad::panelHome);
    f.Field("panelLoading", &RotationLoad::panelLoading);
}

void TurnBy(engine::Transform& target, float degrees) {
    // Reads the angle back each time, so turns add up without a stored angle.
    target.SetLocalEulerAngles({0, 0, target.localEulerAngles().z + degrees});
}

void TurnBy(const engine::Ref<engine::ui::Image>& picture, float degrees) {
    if (picture) TurnBy(picture->transform(), degrees);
}

void RotationWheel::Update() { TurnBy(transform(), kDegreesPerSecond * engine::Time::deltaTime()); }

// Negated to turn clockwise: speed 90 over a 0.02 s frame adds -1.8 degrees.
void RotationWin::Update() { TurnBy(spinner, -(engine::Time::deltaTime() * static_cast<float>(speed))); }

void SpinningWheel::Update() { TurnBy(transform(), engine::Time::deltaTime() * static_cast<float>(speed)); }

void RotationLoad::Update() {
    TurnBy(spinner, -(static_cast<float>(speed) * engine::Time::deltaTime()));
    TurnBy(otherSpinner, -(static_cast<float>(speed) * engine::Time::deltaTime()));
}

}  // namespace game
