/*
 * Looks up each damage receiver on the object a blade touched, draws damage for it and applies it.
 * The caller passes in `last`, which a hit overwrites and a miss leaves alone. `HitReceivers`
 * chains the single lookups in a fixed order; `StabBodyPart` and `HitTower` also work alone.
 */
#include "game/weapons/melee/blade_hits.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

int BladeDamage::Draw() const { return engine::Rand().Range(min, max); }

namespace {
template <class Receiver>
bool HitPlain(engine::GameObject& target, const BladeDamage& damage, int& last) {
    auto* r = target.GetComponent<Receiver>();
    if (!r) return false;
    last = damage.Draw();
    r->TakeDamage(last);
    return true;
}
}  // namespace

bool StabBodyPart(engine::GameObject& target, const BladeDamage& damage, int& last) {
    auto* part = target.GetComponent<IBodyPartDamage>();
    if (!part) return false;
    last = damage.Draw();
    part->TakeDamage_Stab(last, damage.force);
    return true;
}

bool HitTower(engine::GameObject& target, const BladeDamage& damage, int& last) {
    return HitPlain<ITowerDamage>(target, damage, last);
}

void HitReceivers(engine::GameObject& target, const BladeDamage& damage, int& last, bool withTowers,
                  const std::function<void(BladeReceiver)>& after) {
    // `hit` is worked out before the call, so the damage is dealt and `last` holds its draw when
    // `after` runs.
    auto note = [&](bool hit, BladeReceiver r) {
        if (hit && after) after(r);
    };
    // An object with a body part and a pet receiver is hit twice; with draws 12 and 17, `last`
    // ends at 17.
    note(StabBodyPart(target, damage, last), BladeReceiver::BodyPart);
    note(HitPlain<IMachineDamage>(target, damage, last), BladeReceiver::Machine);
    note(HitPlain<IPetDamage>(target, damage, last), BladeReceiver::Pet);
    note(HitPlain<IPetPartDamage>(target, damage, last), BladeReceiver::PetPart);
    if (withTowers) note(HitTower(target, damage, last), BladeReceiver::Tower);
}

}  // namespace game
