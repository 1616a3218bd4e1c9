// Bleeding out, breaking and death of a fighter, as its body parts start them.
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/bodyparts/body_part.h"
#include "game/bodyparts/wound_table.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

constexpr float kBleedStep = 0.01f;  // seconds of game time per drain step

// Drain per step by skin (the wound table): robot fast, bamboo and human slower, a skeleton
// slowest; a part with no skin drains nothing.
float BleedDrain(const BodyPart& p) {
    std::optional<Skin> s = p.skin();
    return s ? WoundTable::Current().bleedDrain(*s) : 0;
}

struct BreakRow {
    BodyPartType body;
    bool isLeftLimb;
    engine::Ref<BodyPart> BodyPart::*limb;
    engine::Ref<BodyPart> BodyPart::*below;  // the part hanging from it, or null
    void (CharacterController::*breakOp)();
};

const std::array<BreakRow, 8> kBreaks = {{
    {BodyPartType::UpHandLeft, true, &BodyPart::part_UpHand_L, &BodyPart::part_LowHand_L, &CharacterController::Break_UpHand_L},
    {BodyPartType::UpHandRight, false, &BodyPart::part_UpHand_R, &BodyPart::part_LowHand_R, &CharacterController::Break_UpHand_R},
    {BodyPartType::LowerHandLeft, true, &BodyPart::part_LowHand_L, nullptr, &CharacterController::Break_LowHand_L},
    {BodyPartType::LowerHandRight, false, &BodyPart::part_LowHand_R, nullptr, &CharacterController::Break_LowHand_R},
    {BodyPartType::UpLegLeft, true, &BodyPart::part_UpLeg_L, &BodyPart::part_LowLeg_L, &CharacterController::Break_UpLeg_L},
    {BodyPartType::UpLegRight, false, &BodyPart::part_UpLeg_R, &BodyPart::part_LowLeg_R, &CharacterController::Break_UpLeg_R},
    {BodyPartType::LowerLegLeft, true, &BodyPart::part_LowLeg_L, nullptr, &CharacterController::Break_LowLeg_L},
    {BodyPartType::LowerLegRight, false, &BodyPart::part_LowLeg_R, nullptr, &CharacterController::Break_LowLeg_R},
}};

void DisablePart(const engine::Ref<BodyPart>& p) {
    if (p) p->SetEnabled(false);
}

}  // namespace

void BodyPart::StartBleedingOut() {
    if (!player || player->isBleedingOut) return;
    if (!isBleeding)
        for (const auto& p : bodyParts) {
            if (!p) continue;
            // A limb already switched off has nothing left to bleed.
            if (p->gameObject().activeInHierarchy()) p->StartCoroutine(p->BleedOut(p->totalHealth));
            p->isBleeding = true;
        }
    player->isBleedingOut = true;
}

// Drains one step per 0.01 s of game time, however long the frames are: a slow frame runs the
// steps it missed. Its first step runs at once. A skin that drains nothing ends its routine at
// once instead of waiting for ever.
engine::Routine BodyPart::BleedOut(float amount) {
    float left = amount;
    const float drain = BleedDrain(*this);
    if (drain <= 0) co_return;
    const double start = world().clock().time;
    long done = 0;
    for (;;) {
        const double elapsed = world().clock().time - start;
        const long due = static_cast<long>(std::floor(elapsed / kBleedStep + 1e-4)) + 1;
        for (; done < due; ++done) {
            if (left <= 0) co_return;
            left -= drain;
            totalHealth = left;
            if (left <= 0) {
                Dead();
                co_return;
            }
        }
        co_await engine::WaitSeconds{kBleedStep};
    }
}

void BodyPart::Dead() {
    for (const auto& p : bodyParts) DisablePart(p);
    if (!isBambooPart) Spawn_Effect(Effect_Bleed, transform());
    if (player) player->Die();
}

void BodyPart::Break_Body(bool isLeftLimb) {
    for (const BreakRow& row : kBreaks) {
        if (row.body != body || row.isLeftLimb != isLeftLimb) continue;
        Spawn_Effect(Effect_Bleed, transform());
        DisablePart(this->*row.limb);
        if (row.below) DisablePart(this->*row.below);
        if (player) (player.get()->*row.breakOp)();
        return;
    }
}

void BodyPart::Spawn_Effect(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (smallEffectShown != 0 || !effect) return;
    engine::GameObject& e = world().Instantiate(*effect.get());
    e.transform().SetPosition(parent.position());
    e.transform().SetParent(&parent, true);
    e.transform().SetLocalScale({1, 1, 1});
    smallEffectShown = 2;
}

namespace {
engine::GameObject& ShortEffect(engine::World& world, const engine::Template& effect, engine::Transform& parent,
                                float scale) {
    engine::GameObject& e = world.Instantiate(effect, parent.position(), {});
    e.transform().SetParent(&parent, true);
    e.transform().SetLocalScale({scale, scale, scale});
    world.Destroy(&e, 1.0f);
    return e;
}
}  // namespace

void BodyPart::Spawn_SmallSplinters(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (smallEffectShown != 0 || !effect) return;
    ShortEffect(world(), *effect.get(), parent, 0.8f);
    smallEffectShown = 2;
}

void BodyPart::Spawn_BigSplinters(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (bigSplinterShown != 0 || !effect) return;
    ShortEffect(world(), *effect.get(), parent, 0.7f);
    bigSplinterShown = 2;
}

}  // namespace game
