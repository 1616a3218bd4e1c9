#pragma once
// How a fighter arms itself: while it waits for the battle, and again after every pick-up, it
// looks for free items of its own side, chooses the nearest one of each kind it still lacks,
// turns toward it and walks there. The item changes hands when one of its body parts touches it
// (the body part's contact hands it to the fighter's pick-up operation of that kind).
//
// Per kind a search is a finder, run 1 s after each handler call, and a check, run at once and
// then every 0.1 s, that notices the chosen item has gone or was taken by someone else; it then
// stops the walk and starts its kind's search again (pets are not searched again).
//
// The timers live on this component, beside the fighter, so that stopping a search never touches
// the fighter's own battle timers, and the fighter's battle start ends them all
// (CharacterController::CancelItemSearches).
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class CharacterController;

enum class ItemKind { Stabbing, Gun, Pet, Armor, Shield, HeadItem, Bomb };
inline constexpr std::size_t kItemKindCount = 7;

// What the searches read of a free item's descriptor. The descriptors of items that stay in the
// scene when taken (guns, melee weapons, pets) say whether a fighter took them; armour says
// whether it is a jetpack; a held ranged or melee item says whether the left hand stays free for
// a shield.
class ISearchableItem {
public:
    virtual ~ISearchableItem() = default;
    virtual bool IsPicked() const { return false; }
    virtual bool IsJetPack() const { return false; }
    virtual bool LeavesShieldHandFree() const { return true; }
};

// Selection radius: the nearest item within it is recorded; walk radius: the fighter walks
// to it only when it lies nearer than this. Distances from the right lower leg.
struct SearchRadii {
    float select;
    float walk;
};
SearchRadii RadiiOf(ItemKind kind);

// The free tag of a kind on one side, the one the finders and the body parts look for.
const std::string& FreeItemTag(ItemKind kind, bool left);

class ItemSearch : public engine::Component {
public:
    struct KindState {
        // The items the last finder run saw, in scene order; absent until a finder has run.
        std::optional<std::vector<engine::Ref<engine::GameObject>>> list;
        int index = 0;           // list position of the last recorded item
        float lastDistance = 0;  // distance of the list's last item at the last scan
        // The item the fighter walks to; `walking` stays set after the item is gone, which is
        // how the check tells "gone" from "never chosen".
        engine::Ref<engine::GameObject> target;
        bool walking = false;
        std::vector<double> finderDue;  // one pending finder run per handler call
        bool checking = false;
        double nextCheck = 0;
    };

    static constexpr float kFinderDelay = 1;
    static constexpr float kCheckPeriod = 0.1f;

    // The search of `fighter`, created beside it on first use.
    static ItemSearch& Of(CharacterController& fighter);

    // A handler: starts the kind's search when the fighter is of side `left` and may take it.
    void Begin(ItemKind kind, bool left);
    // The kind's finder and check (the timers call them; tests may too).
    void Find(ItemKind kind);
    void Check(ItemKind kind);
    // Ends every search: pending finders and checks. Chosen items are forgotten.
    void CancelAll();

    const KindState& state(ItemKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    bool HasPendingWork() const;

    void Update() override;

private:
    KindState& at(ItemKind kind) { return kinds_[static_cast<std::size_t>(kind)]; }
    bool MayStart(ItemKind kind) const;
    bool Holds(ItemKind kind) const;
    void StopWalk(ItemKind kind);
    double Now() const;

    engine::Ref<CharacterController> fighter_;
    std::array<KindState, kItemKindCount> kinds_;
};

}  // namespace game
