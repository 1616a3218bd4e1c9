#pragma once
// The endless mode's three data files read together (data/modes/endless/settings.json,
// shop.json, waves.json) and checked against each other and against the item table: every
// template a field of the table, whatever blue buys or is given (shop rows, reinforcements) a
// left-side field, every reinforcement guard a fighter, the wave the cycle starts again at one
// of the waves there are.
#include <string>

#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/endless_shop.h"
#include "game/modes/endless/endless_waves.h"

namespace game {

struct ItemTemplates;
class ItemTable;

struct EndlessData {
    EndlessSettings settings;
    EndlessShop shop;
    EndlessWaves waves;
};

// `item_templates` and `items`, when given, are the loaded item table and drawer; without them only the
// files' own checks run. Throws DataError naming the file and the field.
EndlessData LoadEndlessData(const std::string& dir, const ItemTemplates* item_templates, const ItemTable* items);

}  // namespace game
