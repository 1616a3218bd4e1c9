#pragma once
// The ice on a frozen fighter: its blue tint and its own two timers, the thaw 1.2 s after the
// freeze and the end of the immunity 3 s after the thaw. The timers live here, beside the
// fighter, so the fighter's battle restarts (which cancel its own calls) never keep it frozen
// or immune for longer.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CharacterController;

class FreezeState : public engine::Component {
public:
    static constexpr float kThawDelay = 1.2f;
    static constexpr float kImmunity = 3;
    static constexpr const char* kIceClip = "ice";
    static const engine::Color kTint;

    // The ice of `fighter`, created beside it on first use.
    static FreezeState& Of(CharacterController& fighter);

    // Tints the body and starts both timers.
    void Begin();
    bool tinted() const { return !tinted_.empty(); }
    // From the freeze to the thaw (not during the immunity after it).
    bool frozen() const { return frozen_; }
    static bool IsFrozen(const CharacterController& fighter);

private:
    void Thaw();
    void EndImmunity();
    void Untint();

    engine::Ref<CharacterController> fighter_;
    struct Tinted {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Color color;
    };
    std::vector<Tinted> tinted_;
    bool frozen_ = false;
};

}  // namespace game
