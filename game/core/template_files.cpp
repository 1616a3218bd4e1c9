/*
 * Holds one fixed table that both the list of file names and the check of templates built by name
 * are drawn from. A template the code starts building by name has to be entered here, or the check
 * does not look for it.
 */
#include "game/core/template_files.h"

#include "engine/core/template_library.h"
#include "game/core/data_file.h"

namespace game {

// Built on the first call and shared afterwards, so the reference stays valid between calls.
const std::vector<TemplateFile>& TemplateFiles() {
    static const std::vector<TemplateFile> files = {
        {"armour.json", {}},
        {"campaign.json", {}},
        {"common.json", {}},
        {"endless.json", {"EndlessField", "EndlessScreen"}},
        {"explosives.json", {}},
        {"fighters.json", {}},
        {"free_play.json", {"FreePlayField"}},
        {"game_state.json", {"RootManager", "MatchBoard", "AudioManager"}},
        {"gameplay_screen.json", {"EventSystem", "GameplayScreen", "ItemLabel"}},
        {"level_select.json", {}},
        {"machines.json", {}},
        {"magic.json", {}},
        {"maps.json", {}},
        {"melee.json", {}},
        {"pets.json", {}},
        {"placeholders.json", {}},
        {"placeholders_items.json", {}},
        {"ranged.json", {}},
        {"rig.json", {}},
        {"screens.json", {"HomeScreen", "RewardLock", "MatchPopups", "MatchBackground"}},
        {"services.json", {}},
        {"sides.json", {}},
    };
    return files;
}

std::vector<std::string> TemplateFileNames() {
    std::vector<std::string> names;
    for (const TemplateFile& f : TemplateFiles()) names.push_back(f.name);
    return names;
}

// Looks a name up in the whole library, not per file; the file in the message is where the table
// places it. An empty list passes unchecked.
void CheckTemplatesBuiltByName(const engine::TemplateLibrary& templates, const std::string& folder) {
    for (const TemplateFile& f : TemplateFiles())
        for (const char* name : f.builtByName)
            if (!templates.Has(name))
                FailData(folder + "/" + f.name, "", "no template \"" + std::string(name) + "\", which the game builds by name");
}

}  // namespace game
