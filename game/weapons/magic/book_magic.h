#pragma once
// The magic book a fighter carries hidden and shows when it takes a book item. From its side's
// battle start it looks once a second for an enemy fighter, takes the first the search returns,
// shows that fighter's spell effect and asks it to change sides (the fighter does so 3 s later).
// It then casts nothing more until that target is gone from the field. A fighter that holds a
// book itself is immune, though the book is spent on it. When the book goes (switched off, or
// removed with its holder) it sends its target back to its old side and hides its effect.
//
// Beyond the plain book: dead fighters are not taken; going, the book withdraws only its own
// handler from the start event (every other fighter and item stays subscribed), and a change it
// asked for that has not happened yet is withdrawn instead of being followed by a return.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

class BookMagic : public engine::Component {
public:
    bool isLeft = false;
    bool isMagic = false;  // acted on the present target
    std::vector<engine::Ref<engine::GameObject>> enemyList;  // the latest search
    engine::Ref<CharacterController> spellTarget;             // the target

    static constexpr float kSearchPeriod = 1;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Battle();
    void PickSpellTarget();

private:
    void Release();
    bool released_ = false;
};

}  // namespace game
