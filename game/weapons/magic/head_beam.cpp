/*
 * Recomputes a beam on a repeating schedule once battle starts. Action_Blast casts a ray along the
 * origin's right axis, or against it for the right side, draws the line to the hit and stores both
 * ends; FitBeamCollider then stretches the box between them.
 */
#include "game/weapons/magic/head_beam.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "game/bodyparts/body_part.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(HeadBeam) {
    f.Field("item", &HeadBeam::item);
    f.Field("isLeft", &HeadBeam::isLeft);
    f.Field("layer_L", &HeadBeam::layer_L);
    f.Field("layer_R", &HeadBeam::layer_R);
    f.Field("beamLine", &HeadBeam::beamLine);
    f.Field("beamOrigin", &HeadBeam::beamOrigin);
    f.Field("beamBox", &HeadBeam::beamBox);
}

// Both starts reach it; the beam is recomputed from scratch each time, so the second schedule
// changes nothing that can be seen.
void HeadBeam::Awake() {
    beamStartOffset = 1.1f;
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->m_StartAction_L.Add(this, [this] { Battle(); });
    gm->m_StartAction_R.Add(this, [this] { Battle(); });
    if (gm->isBattle) Battle();
}

void HeadBeam::Battle() {
    const int kind = static_cast<int>(item);
    // A kind outside the range from 0 to TVBlast schedules nothing, so its beam is never updated.
    if (kind < 0 || kind > static_cast<int>(BlastAttackType::TVBlast)) return;
    InvokeRepeating([this] { Action_Blast(); }, kFirstUpdate, kPeriod);
}

// The side is looked up from the wearer on each update, so a fighter that changes sides turns its
// beam at the next one. `isLeft` serves only when no body part or player is found.
bool HeadBeam::FiresLeftSide() const {
    const BodyPart* part = gameObject().GetComponentInParent<BodyPart>();
    const CharacterController* wearer = part ? part->player.get() : nullptr;
    return wearer ? wearer->isPlayer_Left : isLeft;
}

void HeadBeam::Action_Blast() {
    const engine::Transform& origin = beamOrigin ? beamOrigin->transform() : transform();
    const bool left = FiresLeftSide();
    const engine::Vec2 d = origin.right() * (left ? 1.0f : -1.0f);
    // The ray starts half of `beamStartOffset` ahead of the origin: 1.1 gives 0.55 units along the
    // firing direction.
    const engine::Vec2 start = origin.position().xy() + d * (beamStartOffset * 0.5f);
    // If nothing is hit within kReach, `end` stays equal to `start` and both line and box shrink
    // to zero length.
    engine::Vec2 end = start;
    if (engine::RaycastHit2D hit = engine::Physics2D::Raycast(start, d, kReach, left ? layer_R : layer_L)) end = hit.point;
    if (engine::LineRenderer* line = beamLine.get()) {
        line->SetPosition(0, {start, 0});
        line->SetPosition(1, {end, 0});
    }
    beamStart_ = start;
    beamEnd_ = end;
    FitBeamCollider();
}

void HeadBeam::FitBeamCollider() {
    engine::BoxCollider2D* box = beamBox.get();
    if (!box) return;
    // The line's own points come first; the stored ends stand in when there is no line renderer.
    const engine::Vec2 a = beamLine ? beamLine->GetPosition(0).xy() : beamStart_;
    const engine::Vec2 b = beamLine ? beamLine->GetPosition(1).xy() : beamEnd_;
    // Ends at (0.55, 0) and (4.55, 0) give a box 4 wide centred on x 2.55.
    box->SetSize({(b - a).length(), kThickness});
    box->transform().SetPosition((a + b) * 0.5f);
}

}  // namespace game
