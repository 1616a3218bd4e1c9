#pragma once
// Template variants and parameter sets: the forms a template file may use so that a thing is
// written once. Both are expanded at load into plain template nodes (see template_library.h),
// so the builder never sees them.
//
// Parameter sets, declared once in any file:
//   "parameterSets": {"side": {"L": {"team": "#3b6fd6", "isLeft": true}, "R": {...}}}
// A template naming a set (or a list of sets) in "parameters" is instantiated once per member
// (per combination of members). In its key and every text of its data, "${name}" is replaced by
// the member's value; a text that is exactly "${name}" takes the value as it stands (a number, a
// flag, a list). "${side}" itself is the member's own name ("L" or "R").
//   "names": {"knife_R": "dagger_R"}   renames an instance the key would produce;
//   "per": {"R": {overrides}}                       overrides for one member only.
//
// Variants: a template with "base" copies the named template and changes it:
//   "base": "Ragdoll_${side}",
//   "set":    {"Head": {"position": [0, 1]}, "Head:BodyPart": {"health": 50, "art.palette.skin": "#fff"},
//              ".": {"tag": "Enemy"}, "Body:BoxCollider2D[1]": {"enabled": false}},
//   "add":    {"Head": {"components": [...], "children": [...]}},
//   "remove": ["Head/Hat", "Body:FixedJoint2D"]
// Paths are child names joined by "/" ("." is the root); ":Type" picks a component, "[i]" the
// i-th of that type. Dotted field keys reach into a value's own objects. Removal runs first,
// then "set", then "add". The variant's root takes the variant's name unless "set" gives one.
// Anything an override names that the base lacks (object, component, field) is a load error.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class TemplateExpander {
public:
    struct Instance {
        std::string name, file;
        nlohmann::json node;  // the plain node, ready for the template parser
    };

    // Takes one file's parameter sets and template entries; nothing is expanded yet.
    void AddFile(const nlohmann::json& doc, const std::string& fileName);
    // Expands every entry added since the last call, in name order. Bases may be any entry
    // added so far, in this batch or an earlier one.
    std::vector<Instance> ExpandPending();
    // The expanded data of a template, or null.
    const nlohmann::json* Expanded(const std::string& name) const;

private:
    struct Entry {
        std::string file;
        nlohmann::json data;  // substituted, not yet resolved against its base
        bool resolved = false, resolving = false;
        nlohmann::json node;
    };
    void Instantiate(const std::string& key, const Entry& raw);
    void AddEntry(const std::string& name, nlohmann::json data, const std::string& file);
    const nlohmann::json& Resolve(const std::string& name);

    std::map<std::string, std::map<std::string, nlohmann::json>> sets_;  // set -> member -> values
    std::map<std::string, std::string> setFiles_;
    // Shared with copies of the expander; a resolved entry never changes again, and an
    // unresolved one is copied before it is resolved (see Resolve).
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::vector<std::pair<std::string, Entry>> rawPending_;  // as written, by key
    std::vector<std::string> pending_;                       // instances not yet handed out
};

}  // namespace engine
