/*
 * Keeps this object on the fighter's `Body2` and, between Children and OffChildren, turns the
 * relation round: the fighter's mount or body parts hang under this object and go where it goes.
 * `carrying_` marks that span and stops the following. Both calls read the fighter's mount flags
 * anew, so these should not change between the two.
 */
#include "game/weapons/magic/point2.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/magic/jet_pack.h"

namespace game {

RB_COMPONENT(Point2) {
    f.Field("player", &Point2::player);
    f.Field("jetPack", &Point2::jetPack);
    f.Field("isTele", &Point2::isTele);
}

const std::string& Point2::CaptureTag() {
    // Built once at the first call, so the returned reference stays valid for the rest of the
    // program's run.
    static const std::string t = "TelePoint";
    return t;
}

void Point2::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
    // The player has to be found first, since the jetpack is read from it; a reference that is
    // already set is kept.
    if (!jetPack && player) jetPack = player->jetPack;
    Follow();
}

void Point2::LateUpdate() {
    // Following `Body2` while the parts hang here would work against whatever moves this object.
    if (!carrying_) Follow();
}

void Point2::Follow() {
    const CharacterController* c = player.get();
    if (c && c->Body2) transform().SetPosition(c->Body2->transform().position().xy());
}

engine::GameObject* Point2::Mount() const {
    const CharacterController* c = player.get();
    if (!c) return nullptr;
    // The jetpack wins if both flags are set.
    if (c->isJetPack) return jetPack.get();
    if (c->isBroom) return c->Broom.get();
    return nullptr;
}

void Point2::Children() {
    CharacterController* c = player.get();
    if (!c) return;
    carrying_ = true;
    // A mounted fighter is moved by its mount alone; its body parts are not reparented here.
    if (c->isJetPack || c->isBroom) {
        if (engine::GameObject* mount = Mount()) mount->transform().SetParent(&transform(), true);
        return;
    }
    for (const engine::Ref<engine::GameObject>& part : c->body)
        if (part) part->transform().SetParent(&transform(), true);
}

void Point2::OffChildren() {
    CharacterController* c = player.get();
    // Cleared before the early returns, so following resumes even when there is no mount to hand
    // back.
    carrying_ = false;
    if (!c) return;
    engine::Transform* root = &c->transform();
    if (c->isJetPack || c->isBroom) {
        engine::GameObject* mount = Mount();
        if (!mount) return;
        mount->transform().SetParent(nullptr, true);
        mount->transform().SetParent(root, true);
        // Battle sets the pack's scale to the fighter's facing again, switches the flames on and
        // schedules search and take-off anew.
        if (c->isJetPack)
            if (JetPack* j = mount->GetComponent<JetPack>()) j->Battle();
        return;
    }
    for (const engine::Ref<engine::GameObject>& part : c->body) {
        if (!part) continue;
        part->transform().SetParent(nullptr, true);
        part->transform().SetParent(root, true);
    }
}

}  // namespace game
