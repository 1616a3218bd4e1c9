#pragma once
// The side changes a magic book has asked of a fighter, each due 3 s after the asking. They are
// kept beside the fighter, on their own clock, so that nothing that cancels the fighter's own
// calls (its battle starts, its item searches) drops one. A change that falls due runs only on
// a fighter that is alive and not frozen, and only while the book that asked for it is still
// in play; a book that goes withdraws what it asked.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

class PendingSideChange : public engine::Component {
public:
    static constexpr float kDelay = 3;

    // The changes of `fighter`, created beside it on first use.
    static PendingSideChange& Of(CharacterController& fighter);

    // A change toward the left (true) or the right side, due kDelay from now. `book` is the book
    // that asks, or null for a change no book holds back (a book's own release).
    void Request(bool toLeft, engine::Component* book);
    // Drops what `book` asked and has not happened yet; true when something was dropped.
    bool Withdraw(const engine::Component* book);
    bool pending() const { return !changes_.empty(); }

    void Update() override;

private:
    struct Change {
        bool toLeft;
        double due;
        bool fromBook;
        engine::Ref<engine::Component> book;
    };
    bool MayRun(const Change& c) const;

    engine::Ref<CharacterController> fighter_;
    std::vector<Change> changes_;
};

}  // namespace game
