// The ice blade's freeze: for 1.2 s the fighter does nothing (no timers, no routines, no aim,
// its gun stopped), then its side's battle starts again for it; 3 s later it can be frozen
// again. A dead fighter is neither frozen nor thawed.
#include "game/fighter/freezing.h"

#include "engine/anim/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/fighter/character_controller.h"

namespace game {

const engine::Color FreezeState::kTint{0.62f, 0.86f, 1.0f, 1.0f};

void CharacterController::ICE_Attack() {
    if (isDie || isIce) return;
    if (engine::ClipPlayer* clips = anim.get()) {
        clips->SetEnabled(true);
        clips->Rewind();
        if (clips->HasClip(FreezeState::kIceClip)) {
            clips->SetSpeed(FreezeState::kIceClip, 1);
            clips->Play(FreezeState::kIceClip);
        } else {
            EnterStanding();
        }
    }
    CancelInvoke();
    StopAllCoroutines();
    EndKick();
    CancelItemSearches();
    OffActionSound();
    isAttack = false;
    // Stopped, not disabled: the thaw's battle start arms it again.
    if (ranged) StopHeldGun();
    FreezeState::Of(*this).Begin();
    isIce = true;
}

FreezeState& FreezeState::Of(CharacterController& fighter) {
    FreezeState* s = fighter.GetComponent<FreezeState>();
    if (!s) s = fighter.gameObject().AddComponent<FreezeState>();
    s->fighter_ = &fighter;
    return *s;
}

bool FreezeState::IsFrozen(const CharacterController& fighter) {
    const FreezeState* s = fighter.GetComponent<FreezeState>();
    return s && s->frozen();
}

void FreezeState::Begin() {
    CancelInvoke();
    Untint();
    frozen_ = true;
    if (CharacterController* c = fighter_.get())
        for (const engine::Ref<engine::GameObject>& part : c->body)
            if (part)
                for (engine::SpriteRenderer* r : part->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                    tinted_.push_back({r, r->color});
                    r->color = kTint;
                }
    Invoke([this] { Thaw(); }, kThawDelay);
    Invoke([this] { EndImmunity(); }, kThawDelay + kImmunity);
}

void FreezeState::Thaw() {
    frozen_ = false;
    CharacterController* c = fighter_.get();
    if (!c || c->isDie) return;
    Untint();
    c->ThawAndResume();
}

void FreezeState::EndImmunity() {
    if (CharacterController* c = fighter_.get(); c && !c->isDie) c->isIce = false;
}

void FreezeState::Untint() {
    for (const Tinted& t : tinted_)
        if (engine::SpriteRenderer* r = t.renderer.get()) r->color = t.color;
    tinted_.clear();
}

}  // namespace game
