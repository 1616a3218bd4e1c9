#pragma once
// The beam of the four beam heads (the helmet, camera, speaker and TV heads). From the battle
// start, 20 times a second, it casts a ray of at most 30 units straight ahead of the head that
// sees only the enemy side's layers, draws the beam as a line from just ahead of the head to
// where the ray meets the first enemy collider, and stretches a thin trigger box (HeadBeamDamage)
// over the same segment. With nothing met, line and box shrink to the start point.
//
// The side is the wearer's present side (a wearer turned by magic fires at its new enemies);
// the template's `isLeft` serves while the item has no wearer.
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace engine

namespace game {

enum class BlastAttackType { Blast = 0, CameraBlast, SpeakerBlast, TVBlast };

class HeadBeam : public engine::Component {
public:
    // Template values.
    BlastAttackType item = BlastAttackType::Blast;
    bool isLeft = false;
    engine::LayerMask layer_L = 0, layer_R = 0;
    engine::Ref<engine::LineRenderer> beamLine;
    engine::Ref<engine::GameObject> beamOrigin;  // origin and direction of the beam
    engine::Ref<engine::BoxCollider2D> beamBox;

    float beamStartOffset = 1.1f;  // the beam starts half of it ahead of `beamOrigin`

    static constexpr float kFirstUpdate = 0.1f;
    static constexpr float kPeriod = 0.05f;
    static constexpr float kReach = 30;
    static constexpr float kThickness = 0.1f;

    void Awake() override;
    void Battle();
    void Action_Blast();
    void FitBeamCollider();
    // Left (blue) while the wearer is, else by the template.
    bool FiresLeftSide() const;
    // The beam's two ends after the last update (also without a line to draw them).
    engine::Vec2 beamStart() const { return beamStart_; }
    engine::Vec2 beamEnd() const { return beamEnd_; }

private:
    engine::Vec2 beamStart_, beamEnd_;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::BlastAttackType> {
    using K = game::BlastAttackType;
    static constexpr std::pair<std::string_view, K> values[] = {
        {"Blast", K::Blast}, {"CameraBlast", K::CameraBlast}, {"SpeakerBlast", K::SpeakerBlast}, {"TVBlast", K::TVBlast}};
};
}  // namespace engine
