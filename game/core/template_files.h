#pragma once
// The template files of data/templates the game is written against, each with the templates its
// code builds by name from it. All are required at the start, and each of those templates is
// looked for there, so a file or a template gone is named at the start rather than when a
// screen first needs it.
#include <string>
#include <vector>

namespace engine {
class TemplateLibrary;
}

namespace game {

struct TemplateFile {
    const char* name;                    // "gameplay_screen.json"
    std::vector<const char*> builtByName;  // {"EventSystem", "GameplayScreen", ...}
};

const std::vector<TemplateFile>& TemplateFiles();
std::vector<std::string> TemplateFileNames();

// Throws DataError "<folder>/<file>: no template \"Name\" ..." for a template built by name
// that none of the loaded files holds.
void CheckTemplatesBuiltByName(const engine::TemplateLibrary& templates, const std::string& folder);

}  // namespace game
