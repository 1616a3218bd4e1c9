/*
 * Loads the endless mode's settings, shop and waves and cross-checks them before handing them over
 * as one value. Settings come first because later steps depend on them: the number of right-side
 * points goes to the wave loader, and the cycle start is compared with the wave count. Item table
 * checks are passed to the loaders as predicates.
 */
#include "game/modes/endless/endless_data.h"

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"

namespace game {

namespace {

// Only components on the template's root count; a CharacterController on a child object does not
// make it a fighter.
bool BuildsAFighter(const engine::Template& t) {
    for (const auto& c : t.root().components)
        if (c.type && c.type->name == "CharacterController") return true;
    return false;
}

// Reinforcements are blue's: left-side fields of the table, and a guard a fighter.
void CheckTiers(const EndlessSettings& settings, const ItemTemplates& item_templates, const std::string& path) {
    for (size_t i = 0; i < settings.tiers.size(); ++i)
        for (size_t k = 0; k < settings.tiers[i].spawns.size(); ++k) {
            const ReinforcementSpawn& s = settings.tiers[i].spawns[k];
            // Spells out the position for the error message, for example tiers[0].spawns[2] for
            // the third spawn of the first tier.
            const std::string field = "tiers[" + std::to_string(i) + "].spawns[" + std::to_string(k) + "]";
            if (!item_templates.Has(s.templateName)) FailData(path, field, "no item table field \"" + s.templateName + "\"");
            if (!item_templates.IsLeft(s.templateName))
                FailData(path, field, "\"" + s.templateName + "\" is a red-side template; reinforcements are blue's");
            // An empty slot gives null, and the fighter test is then skipped since there are no
            // components to look at.
            const engine::Template* t = item_templates[s.templateName].get();
            if (s.as == ReinforcementSpawn::As::Guard && t && !BuildsAFighter(*t))
                FailData(path, field + ".guard", "\"" + s.templateName + "\" is no fighter");
        }
}

}  // namespace

EndlessData LoadEndlessData(const std::string& dir, const ItemTemplates* item_templates, const ItemTable* items) {
    const std::string settingsPath = dir + "/settings.json";
    EndlessSettings settings = EndlessSettings::Load(settingsPath);
    if (item_templates) CheckTiers(settings, *item_templates, settingsPath);
    // Each predicate answers true when its table was not given, which turns that check off without
    // a separate path in the loaders.
    auto isTemplate = [item_templates](const std::string& f) { return !item_templates || item_templates->Has(f); };
    auto isLeft = [item_templates](const std::string& f) { return !item_templates || item_templates->IsLeft(f); };
    EndlessShop shop = EndlessShop::Load(dir + "/shop.json", isTemplate,
                                         [items](const std::string& h) { return !items || items->FindHandler(h); }, isLeft);
    EndlessWaves waves =
        EndlessWaves::Load(dir + "/waves.json", isTemplate, static_cast<int>(settings.pointRight.size()));
    // Can only be tested once both files are read. With 20 waves a cycle start of 20 passes and 21
    // fails.
    if (settings.waveCycleFrom > waves.count())
        FailData(settingsPath, "waveCycleFrom",
                 "wave " + std::to_string(settings.waveCycleFrom) + ", but waves.json has " +
                     std::to_string(waves.count()) + " waves");
    return {std::move(settings), std::move(shop), std::move(waves)};
}

}  // namespace game
