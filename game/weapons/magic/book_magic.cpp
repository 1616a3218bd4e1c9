/*
 * Runs the spell in two steps joined by `spellTarget`: a repeating search fills it, and Update
 * acts on it once, with `isMagic` marking the present target as dealt with. When the reference
 * becomes empty, Update clears `isMagic` and the next search may choose again. Release undoes the
 * spell when the book is disabled.
 */
#include "game/weapons/magic/book_magic.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/pending_side_change.h"

namespace game {

RB_COMPONENT(BookMagic) { f.Field("isLeft", &BookMagic::isLeft); }

void BookMagic::Awake() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    // A book that wakes during a battle starts searching at once instead of waiting for the start
    // event.
    if (gm->isBattle) Battle();
}

void BookMagic::Battle() { InvokeRepeating([this] { PickSpellTarget(); }, kSearchPeriod, kSearchPeriod); }

void BookMagic::PickSpellTarget() {
    if (isMagic || spellTarget) return;
    enemyList.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(CharacterController::FighterTag(!isLeft))) {
        const CharacterController* c = o->GetComponent<CharacterController>();
        if (c && c->isDie) continue;
        enemyList.emplace_back(o);
    }
    if (!enemyList.empty()) spellTarget = enemyList.front()->GetComponent<CharacterController>();
}

// The casting step.
void BookMagic::Update() {
    CharacterController* target = spellTarget.get();
    if (!target) {
        isMagic = false;
        return;
    }
    if (isMagic) return;
    if (!target->isBookMagic) {
        if (target->spellAura) target->spellAura->SetActive(true);
        // The book passes itself along as the owner of the request; Release gives the same pointer
        // to Withdraw to find it again.
        if (isLeft) target->Magic_Right(this);
        else target->Magic_Left(this);
    }
    isMagic = true;
}

void BookMagic::OnDisable() { Release(); }

void BookMagic::Release() {
    // `released_` is never reset, so the undoing happens at most once in the book's life.
    if (released_) return;
    released_ = true;
    if (GameManager* gm = GameManager::Instance.get())
        for (bool left : {true, false})
            for (engine::Event* e : gm->SideEvents(left)) e->RemoveOwner(this);
    CharacterController* target = spellTarget.get();
    if (!target || target->isBookMagic || target->gameObject().destroyMarked()) return;
    // A change still to come is withdrawn; one that happened is undone 3 s from now.
    if (!PendingSideChange::Of(*target).Withdraw(this)) {
        // This is the opposite of the call Update made, and it names no owner.
        if (isLeft) target->Magic_Left();
        else target->Magic_Right();
    }
    if (target->spellAura) target->spellAura->SetActive(false);
}

}  // namespace game
