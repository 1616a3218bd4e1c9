#pragma once
// Putting a ranged item into a fighter's hands: the item is frozen and snapped to its grip
// point, and one grip period later snapped again and welded to the lower arm (one hand, next
// frame) or to both lower arms (two hands, after 0.1 s, the item hidden until then). One grip
// runs at a time: a turn during a grip replaces it, so the joints are added once.
//
// It lives beside the fighter so that the fighter's own routines, which many steps stop all
// together, never cut a grip short.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

class RangedGrip : public engine::Component {
public:
    static constexpr float kOneHandPeriod = 0.001f;
    static constexpr float kTwoHandsPeriod = 0.1f;

    static RangedGrip& Of(CharacterController& fighter);

    void GunGripOneHand(engine::GameObject& item);
    void GunGripTwoHands(engine::GameObject& item);
    bool pending() const { return static_cast<bool>(item_); }

    void Update() override;

private:
    void Snap(engine::GameObject& item, bool firstTwoHandSnap) const;
    void Attach(engine::GameObject& item);

    engine::Ref<CharacterController> fighter_;
    engine::Ref<engine::GameObject> item_;
    bool twoHands_ = false;
    double due_ = 0;
};

}  // namespace game
