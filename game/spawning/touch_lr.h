#pragma once
// A touch area over one half of the field. A short tap on it spawns the selected item's
// template for the area's side at the point where the press began, after the side's fighter
// limit, the first-run tutorial gates and, in the campaign, the price; the new object is shown
// with the spawn effect, registered with the match board and announced to the side's fighters
// through the item's search event.
//
// The area's own collider (any 2D collider on its object) decides where a press begins; a
// press over the interface never counts, neither at its start nor at its release.
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace game {

struct DataItemTemplates;
class SpawnTable;
struct SpawnRow;

class TouchLR : public engine::Component {
public:
    // The template table and the spawn table; the loaded ones unless a test sets its own.
    const DataItemTemplates* dataItemTemplates = nullptr;
    const SpawnTable* table = nullptr;
    bool isLeft = true;
    engine::Vec3 mousePosition;  // where the last counted press began, z = 0
    float maxDurationForTap = 0.4f;
    engine::TemplateRef effect_Spawn;
    float effectSeconds = 1.0f;

    // A basic fighter is refused once its side counts more than this.
    static constexpr int kFighterLimit = 14;

    void Awake() override;
    void Update() override;

    void BeginTap();
    void EndTap();
    bool hasPress() const { return hasPress_; }

    // Spawns the selected item for this side at mousePosition, by its row's rule.
    void SpawnItemTemplates();
    // The same at once, with no tap test; for a control or an animation event to call.
    void ActionItemTemplates() { SpawnItemTemplates(); }
    // Charges the campaign price, creates the template, shows the effect and registers the new
    // object. Null, with the coin warning shown, when the coins do not cover the price.
    engine::GameObject* SpawnEntities(const engine::Template& t, engine::Vec3 position, const SpawnRow& row);
    void Spawn_Effect(engine::Vec3 position);

private:
    bool OverArea(engine::Vec2 screen) const;
    // Spawns when the side holds at most kFighterLimit fighters, else shows its limit warning.
    engine::GameObject* FighterLimitSpawn(const engine::Template& t, const SpawnRow& row);
    // A plain spawn followed by the side's search event when something was created.
    engine::GameObject* PlainSpawn(const engine::Template& t, const SpawnRow& row);
    void Tutorial(const engine::Template& t, const SpawnRow& row);

    double touch0StartTime_ = 0;
    bool hasPress_ = false;      // a press began on the area off the interface and is not used yet
    bool pressedHere_ = false;   // the pointer went down on this area and is still down
};

}  // namespace game
