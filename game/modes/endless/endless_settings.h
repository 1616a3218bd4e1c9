#pragma once
// The endless match's designer numbers (data/modes/endless/settings.json): tower hit points,
// the wallet's start and its income, the match timeline, the spawn points and the six
// reinforcement tiers.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct ReinforcementSpawn {
    enum class As { Guard, Weapon, TowerMachine };
    As as = As::Weapon;
    std::string templateName;  // a left-side field of the item table
};

struct ReinforcementTier {
    int price = 0;
    std::vector<ReinforcementSpawn> spawns;  // created in this order, at the tier's own point
};

struct EndlessSettings {
    int towerHealth = 3000;
    int startCoins = 500;
    int incomeBase = 50;   // coins a tick while the left slider is full
    int incomeBonus = 20;  // added on top while it is empty, less the fuller it is
    float incomeFirst = 0.5f, incomePeriod = 1;
    float progressRange = 117;  // distance at which a side's slider is empty
    float battleCheckFirst = 1, battleCheckPeriod = 2;
    float wavePeriod = 6;
    int waveWhenRightAtMost = 2;
    int waveCycleFrom = 2;  // the wave after the last one
    float warningSeconds = 1, effectSeconds = 1;
    std::vector<engine::Vec3> pointLeft, pointRight, pointReward;
    std::vector<ReinforcementTier> tiers;  // tier k uses pointReward[k - 1]

    // Throws DataError naming the file and the field.
    static EndlessSettings Load(const std::string& path);
    static const EndlessSettings& Current();  // the loaded settings, or the defaults
    static void SetCurrent(const EndlessSettings* settings);
};

}  // namespace game
