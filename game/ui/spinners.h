#pragma once
// Pictures and wheels that turn for show. Each turns its target about the target's own z axis
// by rate × the frame's (scaled) time step, so the speed holds at any frame rate and a paused
// game stands still. Rates are degrees per second; a positive angle turns counter-clockwise.
//   RotationWheel  its own object, 500°/s clockwise
//   RotationWin    the picture `spinner`, `speed`°/s clockwise
//   SpinningWheel    its own object, `speed`°/s counter-clockwise (the motorbike rewrites speed)
//   RotationLoad   the pictures `spinner` and `otherSpinner`, `speed`°/s clockwise
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace engine {
class Transform;
}

namespace game {

// Adds `degrees` to the local z angle; the x and y angles become 0.
void TurnBy(engine::Transform& target, float degrees);
// Turns a picture's rectangle; nothing when there is none.
void TurnBy(const engine::Ref<engine::ui::Image>& picture, float degrees);

class RotationWheel : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = -500;
    void Update() override;
};

class RotationWin : public engine::Component {
public:
    engine::Ref<engine::ui::Image> spinner;
    int speed = 0;
    void Update() override;
};

class SpinningWheel : public engine::Component {
public:
    int speed = 0;
    void Update() override;
};

class RotationLoad : public engine::Component {
public:
    engine::Ref<engine::ui::Image> spinner, otherSpinner;
    int speed = 0;
    // Kept for the scene's own bookkeeping; nothing here reads them.
    engine::Ref<engine::GameObject> panelHome, panelLoading;
    void Update() override;
};

}  // namespace game
