#pragma once
// Marks the component at the root of a unit the match board counts (fighter, pet, mount,
// vehicle, machine). Removing that root object is what makes the unit's own destroy step report
// the loss; removing one of its parts does not.
namespace game {

class BoardUnit {
public:
    virtual ~BoardUnit() = default;
};

}  // namespace game
