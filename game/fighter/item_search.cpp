#include "game/fighter/item_search.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/item_markers.h"
#include "game/bodyparts/part_tags.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

struct KindRow {
    SearchRadii radii;
    std::string SideTags::*freeTag;
    // Whether the item stays in the scene when taken (its descriptor then says so), rather than
    // being destroyed by the pick-up.
    bool staysWhenTaken;
    // Whether the check starts its kind's search again after it stopped the walk.
    bool searchAgain;
};

// The pet finder records the nearest pet within 80 units but walks only to one within 15.
constexpr std::size_t N = kItemKindCount;
const KindRow kRows[N] = {
    /* Stabbing */ {{10, 10}, &SideTags::stabbing, true, true},
    /* Gun      */ {{15, 15}, &SideTags::ranged, true, true},
    /* Pet      */ {{80, 15}, &SideTags::pet, true, false},
    /* Armor    */ {{15, 15}, &SideTags::armor, false, true},
    /* Shield   */ {{7, 7}, &SideTags::shield, false, true},
    /* HeadItem     */ {{15, 15}, &SideTags::headItem, false, true},
    /* Bomb     */ {{15, 15}, &SideTags::bomb, false, true},
};

const KindRow& Row(ItemKind kind) { return kRows[static_cast<std::size_t>(kind)]; }

// The descriptor marker a taken item of the kind must still carry for the check to read it.
bool HasKindMarker(ItemKind kind, const engine::GameObject& o) {
    switch (kind) {
        case ItemKind::Stabbing: return o.GetComponent<IStabbingItem>() != nullptr;
        case ItemKind::Gun: return o.GetComponent<IRangedItem>() != nullptr;
        case ItemKind::Pet: return o.GetComponent<IPetDamage>() != nullptr;
        case ItemKind::Armor: return o.GetComponent<IArmorItem>() != nullptr;
        case ItemKind::Shield: return o.GetComponent<IShieldItem>() != nullptr;
        case ItemKind::HeadItem: return o.GetComponent<IHeadItemPickup>() != nullptr;
        case ItemKind::Bomb: return o.GetComponent<IBombItem>() != nullptr;
    }
    return false;
}

bool IsPicked(const engine::GameObject& o) {
    const auto* d = o.GetComponent<ISearchableItem>();
    return d && d->IsPicked();
}

const ISearchableItem* Descriptor(const engine::Ref<engine::GameObject>& held) {
    return held ? held->GetComponent<ISearchableItem>() : nullptr;
}

}  // namespace

SearchRadii RadiiOf(ItemKind kind) { return Row(kind).radii; }

const std::string& FreeItemTag(ItemKind kind, bool left) { return PartTags::For(left).*(Row(kind).freeTag); }

ItemSearch& ItemSearch::Of(CharacterController& fighter) {
    ItemSearch* s = fighter.GetComponent<ItemSearch>();
    if (!s) s = fighter.gameObject().AddComponent<ItemSearch>();
    s->fighter_ = &fighter;
    return *s;
}

double ItemSearch::Now() const { return world().clock().time; }

bool ItemSearch::Holds(ItemKind kind) const {
    const CharacterController& c = *fighter_;
    switch (kind) {
        case ItemKind::Stabbing:
        case ItemKind::Gun: return c.isWeapon;
        case ItemKind::Pet: return c.isPetMounts;
        case ItemKind::Armor: return c.isArmor;
        case ItemKind::Shield: return c.isShield;
        case ItemKind::HeadItem: return c.isHeadItem;
        case ItemKind::Bomb: return c.isBomb;
    }
    return false;
}

bool ItemSearch::MayStart(ItemKind kind) const {
    const CharacterController& c = *fighter_;
    switch (kind) {
        case ItemKind::Stabbing:
        case ItemKind::Armor: return !c.isPetMounts;
        case ItemKind::Gun: return !c.isPetMounts && !c.isShield;
        case ItemKind::Shield: {
            // A one-handed ranged item leaves the left hand free even on a mount; bare or
            // one-handed melee hands only on foot.
            if (c.isRanger) {
                const ISearchableItem* held = Descriptor(c.ranged);
                return held && held->LeavesShieldHandFree();
            }
            if (c.isPetMounts) return false;
            const ISearchableItem* melee = Descriptor(c.stabbing);
            return !melee || melee->LeavesShieldHandFree();
        }
        case ItemKind::Pet:
        case ItemKind::HeadItem:
        case ItemKind::Bomb: return true;
    }
    return false;
}

void ItemSearch::Begin(ItemKind kind, bool left) {
    CharacterController* c = fighter_.get();
    if (!c || c->isDie || c->isPlayer_Left != left || !MayStart(kind)) return;
    KindState& k = at(kind);
    k.finderDue.push_back(Now() + kFinderDelay);
    // One check timer per kind: a new handler call restarts it rather than adding another.
    k.checking = true;
    k.nextCheck = Now() + kCheckPeriod;
    Check(kind);
}

void ItemSearch::Find(ItemKind kind) {
    CharacterController* c = fighter_.get();
    if (!c || c->isDie || Holds(kind) || !c->LowerLegRight) return;
    // A finder timed before the fighter mounted: a rider walks to no item of a kind it may no
    // longer look for, and turning toward one would only turn it around on its seat.
    if (c->isPetMounts && !MayStart(kind)) return;
    KindState& k = at(kind);
    const KindRow& row = Row(kind);

    k.list.emplace();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(FreeItemTag(kind, c->isPlayer_Left)))
        k.list->emplace_back(o);

    const engine::Vec2 leg = c->LowerLegRight->transform().position().xy();
    float best = std::numeric_limits<float>::max();
    int chosen = -1;
    for (std::size_t n = 0; n < k.list->size(); ++n) {
        const engine::Vec2 p = (*k.list)[n]->transform().position().xy();
        k.lastDistance = (p - leg).length();
        if (k.lastDistance < row.radii.select && k.lastDistance < best) {
            chosen = static_cast<int>(n);
            best = k.lastDistance;
        }
    }
    if (chosen >= 0) k.index = chosen;

    const bool walk = chosen >= 0 && best < row.radii.walk;
    engine::GameObject* item = walk ? (*k.list)[static_cast<std::size_t>(chosen)].get() : nullptr;
    if (item && kind == ItemKind::Armor && c->isJetPack) {
        const auto* d = item->GetComponent<ISearchableItem>();
        if (d && d->IsJetPack()) item = nullptr;
    }
    if (item) {
        for (const auto& part : c->body)
            if (part)
                if (auto* rb = part->GetComponent<engine::Rigidbody2D>()) rb->SetGravityScale(1);
        // An item straight above the leg counts as lying to the left.
        c->FaceCharacter(!(item->transform().position().x > leg.x));
        c->isBattle = false;
        k.target = item;
        k.walking = true;
    }

    // The shield arm stays raised on the side the fighter faces as drawn: a jetpack mirrors its
    // rider by its own scale, not the parts'.
    if (kind == ItemKind::Stabbing && c->isShield && c->Chest) {
        const bool mirrored = c->Chest->transform().lossyScale().x < 0;
        CharacterController::SetTarget(c->LowerHandLeft, mirrored ? -90.0f : 90.0f);
    }
}

void ItemSearch::Check(ItemKind kind) {
    CharacterController* c = fighter_.get();
    if (!c || c->isDie || Holds(kind)) return;
    KindState& k = at(kind);
    if (!k.walking) return;

    engine::GameObject* item = k.target.get();
    const KindRow& row = Row(kind);
    // Gone from the scene, re-tagged by a body part that took it, or marked taken by its holder.
    bool lost = item == nullptr || !item->CompareTag(FreeItemTag(kind, c->isPlayer_Left));
    if (!lost && row.staysWhenTaken) lost = HasKindMarker(kind, *item) && IsPicked(*item);
    if (!lost) return;

    StopWalk(kind);
    if (row.searchAgain) Begin(kind, c->isPlayer_Left);
}

// The walk ends and every search with it (the walk they led has stopped); the fighter's own
// battle timers run on.
void ItemSearch::StopWalk(ItemKind kind) {
    CharacterController& c = *fighter_;
    if (at(kind).list) at(kind).list->clear();
    CancelAll();
    c.StopMove();
    c.ResetAllBody();
}

void ItemSearch::CancelAll() {
    for (KindState& k : kinds_) {
        k.finderDue.clear();
        k.checking = false;
        k.walking = false;
        k.target.reset();
    }
}

bool ItemSearch::HasPendingWork() const {
    return std::any_of(kinds_.begin(), kinds_.end(),
                       [](const KindState& k) { return k.checking || !k.finderDue.empty(); });
}

void ItemSearch::Update() {
    CharacterController* c = fighter_.get();
    if (!c || c->isDie) {
        CancelAll();
        return;
    }
    const double now = Now();
    for (std::size_t n = 0; n < N; ++n) {
        const auto kind = static_cast<ItemKind>(n);
        KindState& k = kinds_[n];
        if (k.checking && now >= k.nextCheck) {
            k.nextCheck += kCheckPeriod;
            if (k.nextCheck <= now) k.nextCheck = now + kCheckPeriod;
            Check(kind);
        }
        // Finders that fall due run one by one; a run may cancel the rest.
        while (!k.finderDue.empty() && k.finderDue.front() <= now) {
            k.finderDue.erase(k.finderDue.begin());
            Find(kind);
        }
    }
}

// --- the fighter's handlers ---

void CharacterController::WaitStab_L() { ItemSearch::Of(*this).Begin(ItemKind::Stabbing, true); }
void CharacterController::WaitStab_R() { ItemSearch::Of(*this).Begin(ItemKind::Stabbing, false); }
void CharacterController::WaitGun_L() { ItemSearch::Of(*this).Begin(ItemKind::Gun, true); }
void CharacterController::WaitGun_R() { ItemSearch::Of(*this).Begin(ItemKind::Gun, false); }
void CharacterController::WaitPet_L() { ItemSearch::Of(*this).Begin(ItemKind::Pet, true); }
void CharacterController::WaitPet_R() { ItemSearch::Of(*this).Begin(ItemKind::Pet, false); }
void CharacterController::WaitArmor_L() { ItemSearch::Of(*this).Begin(ItemKind::Armor, true); }
void CharacterController::WaitArmor_R() { ItemSearch::Of(*this).Begin(ItemKind::Armor, false); }
void CharacterController::WaitShield_L() { ItemSearch::Of(*this).Begin(ItemKind::Shield, true); }
void CharacterController::WaitShield_R() { ItemSearch::Of(*this).Begin(ItemKind::Shield, false); }
void CharacterController::WaitHeadItem_L() { ItemSearch::Of(*this).Begin(ItemKind::HeadItem, true); }
void CharacterController::WaitHeadItem_R() { ItemSearch::Of(*this).Begin(ItemKind::HeadItem, false); }
void CharacterController::WaitBomb_L() { ItemSearch::Of(*this).Begin(ItemKind::Bomb, true); }
void CharacterController::WaitBomb_R() { ItemSearch::Of(*this).Begin(ItemKind::Bomb, false); }

void CharacterController::CancelItemSearches() {
    if (auto* s = GetComponent<ItemSearch>()) s->CancelAll();
}

void CharacterController::RestartItemSearches() {
    CancelItemSearches();
    WaitStab_L();
    WaitStab_R();
    WaitGun_L();
    WaitGun_R();
    WaitPet_L();
    WaitPet_R();
    WaitArmor_L();
    WaitArmor_R();
    WaitHeadItem_L();
    WaitHeadItem_R();
    WaitShield_L();
    WaitShield_R();
    WaitBomb_L();
    WaitBomb_R();
}

}  // namespace game
