#pragma once
// A base tower of the endless mode: keeps its side's hit points, shows them, takes damage from
// every weapon of the other side (ITowerDamage) and, once its hit points go below 0, ends the
// match: the winner's end panel, the end of the endless run and of the battle, both sides
// cleared, its fall effect, and it hides. A fallen tower takes no further damage, and only the
// first tower to fall in a match shows its panel.
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

class TowerManager : public engine::Component, public ITowerDamage {
public:
    int health = 0;
    engine::TemplateRef effect;
    bool isLeft = false;
    engine::Ref<engine::GameObject> panelEndLeftWins, panelEndRightWins;
    engine::Ref<engine::GameObject> txtLeftTower, txtRightTower;
    float effectSeconds = 1;

    void Start() override { Heal(); }
    void Heal();
    void TakeDamage(int amount) override;
    bool IsLeftSide() const override { return isLeft; }
    void SpawnEffect(const engine::Template& t, engine::Vec3 at);

    bool fallen() const { return fallen_; }
    // Whether a tower has fallen in this match; the next set-up clears it.
    static inline bool matchOver = false;

private:
    void ShowHealth(int value);
    bool fallen_ = false;
};

}  // namespace game
