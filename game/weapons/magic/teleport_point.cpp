/*
 * Gives Teleport one object to scale, hide and move in place of a whole fighter. While idle it
 * stays on the fighter's `Belly`; Children hangs the mount or the body parts under it when a trip
 * starts, and OffChildren returns them to the fighter's root when the trip ends. `carrying_` is
 * set between the two and keeps LateUpdate from moving the point.
 */
#include "game/weapons/magic/teleport_point.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/magic/jet_pack.h"

namespace game {

RB_COMPONENT(TeleportPoint) {
    f.Field("player", &TeleportPoint::player);
    f.Field("jetPack", &TeleportPoint::jetPack);
    f.Field("isTeleported", &TeleportPoint::isTeleported);
}

// Teleport compares a touching object's tag with this one before it looks for the component.
const std::string& TeleportPoint::CaptureTag() {
    static const std::string t = "TeleportPoint";
    return t;
}

void TeleportPoint::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
    // Depends on the player found just above; without one the jetpack reference stays as it was.
    if (!jetPack && player) jetPack = player->jetPack;
    Follow();
}

void TeleportPoint::LateUpdate() {
    // During a trip Teleport sets this position, and going after `Belly` would undo the jump to
    // the exit.
    if (!carrying_) Follow();
}

void TeleportPoint::Follow() {
    const CharacterController* c = player.get();
    if (c && c->Belly) transform().SetPosition(c->Belly->transform().position().xy());
}

engine::GameObject* TeleportPoint::Mount() const {
    const CharacterController* c = player.get();
    if (!c) return nullptr;
    // Checked before the broom, so a fighter with both flags travels by its jetpack.
    if (c->isJetPack) return jetPack.get();
    if (c->isBroom) return c->Broom.get();
    return nullptr;
}

void TeleportPoint::Children() {
    CharacterController* c = player.get();
    // Without a player nothing is attached and the point does not count as carrying.
    if (!c) return;
    carrying_ = true;
    if (c->isJetPack || c->isBroom) {
        // With a flag set but no mount object, nothing is attached: the body parts are no
        // fallback.
        if (engine::GameObject* mount = Mount()) mount->transform().SetParent(&transform(), true);
        return;
    }
    for (const engine::Ref<engine::GameObject>& part : c->body)
        if (part) part->transform().SetParent(&transform(), true);
}

void TeleportPoint::OffChildren() {
    CharacterController* c = player.get();
    // Reset ahead of all the returns, so the point follows its fighter again however the handover
    // ends.
    carrying_ = false;
    if (!c) return;
    engine::Transform* root = &c->transform();
    if (c->isJetPack || c->isBroom) {
        engine::GameObject* mount = Mount();
        if (!mount) return;
        mount->transform().SetParent(nullptr, true);
        mount->transform().SetParent(root, true);
        // Only the jetpack is restarted: its Battle sets the scale from the fighter's facing and
        // schedules the search and the take-off again. A broom is just handed back.
        if (c->isJetPack)
            if (JetPack* j = mount->GetComponent<JetPack>()) j->Battle();
        return;
    }
    for (const engine::Ref<engine::GameObject>& part : c->body) {
        // Parts that are gone by now are skipped; the others still return to the root.
        if (!part) continue;
        part->transform().SetParent(nullptr, true);
        part->transform().SetParent(root, true);
    }
}

}  // namespace game
