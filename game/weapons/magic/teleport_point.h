#pragma once
// The teleport point of a fighter: the handle by which a teleporter takes hold of it. Its object
// (a child of the fighter's root, outside the body parts) carries the capture tag and a small
// trigger, and keeps itself at the fighter's torso while it carries nothing, so that it enters
// a teleporter wherever the fighter goes. For a trip the teleporter hangs the fighter's body
// under the point (Children), shrinks, moves and regrows the point, and hands the body back
// (OffChildren). The point itself only changes parents.
//
// A fighter that flies a jetpack or rides a broom travels with its mount: only the mount object
// (which carries the body) changes parent, and a jetpack starts its flight again on arrival.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

class TeleportPoint : public engine::Component {
public:
    engine::Ref<CharacterController> player;
    engine::Ref<engine::GameObject> jetPack;
    bool isTeleported = false;  // a teleporter took this fighter once; nothing clears it

    // The tag of a teleport point's object.
    static const std::string& CaptureTag();

    void Awake() override;
    void LateUpdate() override;

    void Children();
    void OffChildren();
    bool carrying() const { return carrying_; }

private:
    // The object that carries the fighter's body: its jetpack or broom when it rides one.
    engine::GameObject* Mount() const;
    void Follow();
    bool carrying_ = false;
};

}  // namespace game
