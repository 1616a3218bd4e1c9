// Bleeding out, breaking and death of a fighter, as its body parts start them.
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/bodyparts/blance.h"
#include "game/bodyparts/wound_table.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

constexpr float kBleedStep = 0.01f;  // seconds of game time per drain step

// Drain per step by skin (the wound table): robot fast, bamboo and human slower, a skeleton
// slowest; a part with no skin drains nothing.
float BleedDrain(const Blance& p) {
    std::optional<Skin> s = p.skin();
    return s ? WoundTable::Current().bleedDrain(*s) : 0;
}

struct BreakRow {
    BodyPartType body;
    bool isLeftLimb;
    engine::Ref<Blance> Blance::*limb;
    engine::Ref<Blance> Blance::*below;  // the part hanging from it, or null
    void (CharacterController::*breakOp)();
};

const std::array<BreakRow, 8> kBreaks = {{
    {BodyPartType::UpHandLeft, true, &Blance::bla_Uphand_L, &Blance::bla_Lowhand_L, &CharacterController::Break_UpHand_L},
    {BodyPartType::UpHandRight, false, &Blance::bla_Uphand_R, &Blance::bla_Lowhand_R, &CharacterController::Break_UpHand_R},
    {BodyPartType::LowerHandLeft, true, &Blance::bla_Lowhand_L, nullptr, &CharacterController::Break_LowHand_L},
    {BodyPartType::LowerHandRight, false, &Blance::bla_Lowhand_R, nullptr, &CharacterController::Break_LowHand_R},
    {BodyPartType::UpLegLeft, true, &Blance::bla_Upleg_L, &Blance::bla_Lowleg_L, &CharacterController::Break_UpLeg_L},
    {BodyPartType::UpLegRight, false, &Blance::bla_Upleg_R, &Blance::bla_Lowleg_R, &CharacterController::Break_UpLeg_R},
    {BodyPartType::LowerLegLeft, true, &Blance::bla_Lowleg_L, nullptr, &CharacterController::Break_LowLeg_L},
    {BodyPartType::LowerLegRight, false, &Blance::bla_Lowleg_R, nullptr, &CharacterController::Break_LowLeg_R},
}};

void DisablePart(const engine::Ref<Blance>& p) {
    if (p) p->SetEnabled(false);
}

}  // namespace

void Blance::TakeHeal() {
    if (!player || player->isHealAll) return;
    if (!isReduceHeal)
        for (const auto& p : blance) {
            if (!p) continue;
            // A limb already switched off has nothing left to bleed.
            if (p->gameObject().activeInHierarchy()) p->StartCoroutine(p->BleedOut(p->healthyAll));
            p->isReduceHeal = true;
        }
    player->isHealAll = true;
}

// Drains one step per 0.01 s of game time, however long the frames are: a slow frame runs the
// steps it missed. Its first step runs at once. A skin that drains nothing ends its routine at
// once instead of waiting for ever.
engine::Routine Blance::BleedOut(float amount) {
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
            healthyAll = left;
            if (left <= 0) {
                Dead();
                co_return;
            }
        }
        co_await engine::WaitSeconds{kBleedStep};
    }
}

void Blance::Dead() {
    for (const auto& p : blance) DisablePart(p);
    if (!isHead_BamBo) Spawn_Effect(Effect_Bleed, transform());
    if (player) player->Die();
}

void Blance::Break_Body(bool isLeftLimb) {
    for (const BreakRow& row : kBreaks) {
        if (row.body != body || row.isLeftLimb != isLeftLimb) continue;
        Spawn_Effect(Effect_Bleed, transform());
        DisablePart(this->*row.limb);
        if (row.below) DisablePart(this->*row.below);
        if (player) (player.get()->*row.breakOp)();
        return;
    }
}

void Blance::Spawn_Effect(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (valueEffect != 0 || !effect) return;
    engine::GameObject& e = world().Instantiate(*effect.get());
    e.transform().SetPosition(parent.position());
    e.transform().SetParent(&parent, true);
    e.transform().SetLocalScale({1, 1, 1});
    valueEffect = 2;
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

void Blance::Spawn_EffectSmall_Bombo(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (valueEffect != 0 || !effect) return;
    ShortEffect(world(), *effect.get(), parent, 0.8f);
    valueEffect = 2;
}

void Blance::Spawn_EffectBig_Bombo(const engine::TemplateRef& effect, engine::Transform& parent) {
    if (value2 != 0 || !effect) return;
    ShortEffect(world(), *effect.get(), parent, 0.7f);
    value2 = 2;
}

}  // namespace game
