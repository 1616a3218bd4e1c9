#pragma once
// The damage of a head beam: on the beam's trigger box, each collider that enters takes `damage`
// through every damage receiver its object carries, in a fixed order (a body part with push
// 1000, a war machine, a pet, a pet's hit box). No side test: the box's layer decides what can
// enter. A collider that stays inside is not hurt again until it has left and entered anew,
// however often the beam is refitted meanwhile.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class HeadBeamDamage : public engine::Component {
public:
    int damage = 0;
    static constexpr int kPush = 1000;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    std::vector<engine::Ref<engine::Collider2D>> inside_;
};

}  // namespace game
