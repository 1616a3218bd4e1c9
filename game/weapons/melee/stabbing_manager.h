#pragma once
// A melee weapon: lies on the field until a fighter of its side takes it, and removes itself
// 10 s after it was created unless taken. Held (on a held-weapon layer) it wounds what it
// overlaps, with a fresh draw for every receiver on the touched object; once its holder's arm
// broke it hurts only by solid contact, and only the enemy side's body parts and towers.
// Three kinds add extras: the ice blade freezes the fighter it stabs, the Katana shows a hit
// effect on hits 1 and 2 of every nine, the CrownSceptre shows an effect where an overlap starts
// (at most two until some overlap ends).
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "game/bodyparts/item_markers.h"
#include "game/fighter/item_search.h"
#include "game/weapons/melee/melee_kinds.h"

namespace game {

class StabbingManager : public engine::Component, public IStabbingItem, public ISearchableItem {
public:
    // Template values.
    StabbingItemType itemTypeStabbing = StabbingItemType::Ungripped;
    int damage_Min = 0;  // included
    int damage_Max = 0;  // excluded
    int force = 0;      // push handed to a stabbed body part
    bool isPicked = false;
    engine::Ref<engine::AudioSource> audio;
    bool isLeft = false;  // the left side's weapon: solid hits stab right-side parts only
    engine::TemplateRef hitEffect;  // hit effect (Katana) and overlap effect (CrownSceptre)
    int numberEffect = 0;           // place in the Katana's cycle of nine hits

    // Run-time state.
    int damage = 0;   // the latest draw
    bool isSound = true;
    int number = 0;  // CrownSceptre effects since the last overlap ended

    static constexpr float kDespawnDelay = 10;
    static constexpr float kKatanaEffectSeconds = 1;
    static constexpr float kCrownSceptreEffectSeconds = 0.8f;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    // The holder's swing sound: only while the weapon may sound and the sound setting is on.
    void StabAudioAttack();
    // Silences the weapon for good (its holder's weapon arm broke).
    void StabAudioOff();

    // ISearchableItem.
    bool IsPicked() const override { return isPicked; }
    bool LeavesShieldHandFree() const override { return !NeedsBothHands(itemTypeStabbing); }

private:
    void DespawnIfNotPicked();
    void SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position);
    void SpawnEffectRed(const engine::TemplateRef& effect, engine::Vec3 position);
    void KatanaStep(engine::Vec3 position);
};

}  // namespace game
