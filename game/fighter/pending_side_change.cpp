/*
 * Keeps a queue of delayed side changes on a component beside the fighter and carries them out
 * from the frame update. Requests are stamped with the world clock, and a due entry leaves the
 * queue before it is checked and run.
 */
#include "game/fighter/pending_side_change.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/freezing.h"

namespace game {

PendingSideChange& PendingSideChange::Of(CharacterController& fighter) {
    PendingSideChange* p = fighter.GetComponent<PendingSideChange>();
    if (!p) p = fighter.gameObject().AddComponent<PendingSideChange>();
    p->fighter_ = &fighter;
    return *p;
}

void PendingSideChange::Request(bool toLeft, engine::Component* book) {
    changes_.push_back({toLeft, world().clock().time + kDelay, book != nullptr, engine::Ref<engine::Component>(book)});
}

bool PendingSideChange::Withdraw(const engine::Component* book) {
    const size_t before = changes_.size();
    // Testing fromBook spares the changes asked without a book, even when `book` is null.
    std::erase_if(changes_, [&](const Change& c) { return c.fromBook && c.book.get() == book; });
    return changes_.size() != before;
}

bool PendingSideChange::MayRun(const Change& c) const {
    const CharacterController* f = fighter_.get();
    if (!f || f->isDie) return false;
    if (FreezeState::IsFrozen(*f)) return false;
    // A change that never had a book may run; one whose book is gone or inactive may not.
    return !c.fromBook || (c.book && c.book->isActiveAndEnabled());
}

void PendingSideChange::Update() {
    const double now = world().clock().time;
    // Due ones run in the order they were asked; a run may ask for more.
    while (!changes_.empty()) {
        auto due = std::find_if(changes_.begin(), changes_.end(), [&](const Change& c) { return c.due <= now; });
        if (due == changes_.end()) return;
        const Change c = *due;
        // Copied and erased first, because the run may append and so invalidate the iterator. A
        // change refused below is dropped, not postponed.
        changes_.erase(due);
        if (!MayRun(c)) continue;
        if (CharacterController* f = fighter_.get()) {
            if (c.toLeft) f->MagicChange_Right();
            else f->MagicChange_Left();
        }
    }
}

}  // namespace game
