#pragma once
// A limit of the playing area: whatever falls into it (solid contact or trigger) is removed.
// A part of a unit takes the whole unit with it, so the unit's own destroy step reports the loss
// to the match board; anything without a moving body (static scenery) is left alone.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class LimitDestroy : public engine::Component {
public:
    // Component types that make an object a unit root, besides BoardUnit.
    std::vector<std::string> unitTypes{"CharacterController", "PetManager", "MachineManager"};

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // What touching `other` removes: the unit it belongs to, else its body's object (a solid
    // contact) or its own object (a trigger); null for static scenery.
    engine::GameObject* Victim(engine::Collider2D& other, bool trigger) const;
};

}  // namespace game
