/*
 * Expands the short forms of template data into plain nodes that the library can parse. AddFile
 * stores parameter sets and raw templates; ExpandPending first turns each raw template into one
 * entry per combination of set members, then resolves the new entries by copying their base and
 * applying "remove", "set" and "add". All raw templates must become entries before the first is
 * resolved, since a base is looked up by name among them. Entries may be shared between copies of
 * the expander, so Resolve works on its own copy of a shared one.
 */
#include "engine/core/template_variants.h"

#include <algorithm>
#include <sstream>

#include "engine/core/component_registry.h"
#include "engine/core/json_text.h"
#include "engine/core/template_library.h"

namespace engine {

using nlohmann::json;

namespace {

// Thrown by helpers that know neither file nor template. Instantiate and Resolve catch it and add
// both through Fail.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& file, const std::string& tmpl, const std::string& what) {
    std::string msg = file;
    if (!tmpl.empty()) msg += ": template \"" + tmpl + "\"";
    throw TemplateError(msg + ": " + what);
}

using Params = std::map<std::string, json>;

// "${name}" inside a text: the whole text takes the value as it stands, a part takes its text.
json SubstituteText(const std::string& s, const Params& params) {
    size_t open = s.find("${");
    if (open == std::string::npos) return s;
    auto lookup = [&](const std::string& key) -> const json& {
        auto it = params.find(key);
        if (it == params.end()) {
            std::string known;
            for (const auto& [k, v] : params) known += (known.empty() ? "" : ", ") + k;
            throw Problem("unknown parameter \"" + key + "\" in \"" + s + "\"" +
                          (known.empty() ? std::string(" (the template names no parameter set)")
                                         : " (known: " + known + ")"));
        }
        return it->second;
    };
    size_t close = s.find('}', open);
    // The text is one placeholder and nothing else, so the value keeps its JSON type. In "${side}"
    // `open` is 0, `close` is 6 and the key is the 4 characters from 2; a value of 3 comes back as
    // the number 3, not as "3".
    if (open == 0 && close == s.size() - 1 && s.find("${", 2) == std::string::npos)
        return lookup(s.substr(2, close - 2));
    std::string out;
    size_t at = 0;
    // Copies the plain text up to each placeholder, then the value. For "Arm_${side}" with side
    // "L", `open` is 4 and `close` 10: "Arm_" is copied, "L" follows, and `at` becomes 11, the
    // end.
    while (open != std::string::npos) {
        close = s.find('}', open);
        if (close == std::string::npos) throw Problem("unclosed \"${\" in \"" + s + "\"");
        out += s.substr(at, open - at);
        const json& v = lookup(s.substr(open + 2, close - open - 2));
        if (v.is_string())
            out += v.get<std::string>();
        else if (v.is_number() || v.is_boolean())
            out += v.dump();
        else
            throw Problem("parameter \"" + s.substr(open + 2, close - open - 2) + "\" is not a text or number");
        // The search goes on in `s`, not in `out`, so a "${" brought in by a value is not expanded
        // again.
        at = close + 1;
        open = s.find("${", at);
    }
    return out + s.substr(at);
}

// Rebuilds the value with its texts substituted at any depth. Object keys are copied as they are,
// so a placeholder has no effect in a key, such as a path under "set".
json Substitute(const json& j, const Params& params) {
    if (j.is_string()) return SubstituteText(j.get<std::string>(), params);
    if (j.is_array()) {
        json out = json::array();
        for (const json& e : j) out.push_back(Substitute(e, params));
        return out;
    }
    if (j.is_object()) {
        json out = json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = Substitute(it.value(), params);
        return out;
    }
    return j;
}

// --- paths into a node ---

struct Address {
    std::string object;     // "." or "A/B"
    std::string component;  // empty for the object itself
    size_t index = 0;       // which component of that type
};

// Splits "A/B:Type[1]" into object "A/B", component "Type" and index 1. Without a colon the object
// itself is meant, and an empty object part means the root, so ":Type" is a component of the root.
// The index counts from 0, so "Type" equals "Type[0]".
Address ParseAddress(const std::string& text) {
    Address a;
    size_t colon = text.find(':');
    a.object = colon == std::string::npos ? text : text.substr(0, colon);
    if (a.object.empty()) a.object = ".";
    if (colon != std::string::npos) {
        std::string comp = text.substr(colon + 1);
        size_t bracket = comp.find('[');
        if (bracket != std::string::npos) {
            if (comp.back() != ']') throw Problem("bad component index in \"" + text + "\"");
            std::string digits = comp.substr(bracket + 1, comp.size() - bracket - 2);
            // At most four digits keeps stoul well inside its range.
            if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
                throw Problem("bad component index in \"" + text + "\"");
            a.index = std::stoul(digits);
            comp = comp.substr(0, bracket);
        }
        if (comp.empty()) throw Problem("no component type after ':' in \"" + text + "\"");
        a.component = comp;
    }
    return a;
}

// An including child without a name is addressed by the name of its template.
std::string ChildName(const json& child) {
    if (child.contains("name") && child["name"].is_string()) return child["name"].get<std::string>();
    if (child.contains("template") && child["template"].is_string()) return child["template"].get<std::string>();
    return "";
}

// The node at a path, with its parent's children list and index (for removal).
struct Found {
    json* node = nullptr;
    json* siblings = nullptr;
    size_t index = 0;
};

// Walks down by child name and demands exactly one match per step, since an edit must not land on
// one of two namesakes by chance. The root comes back without `siblings`, which is how "remove"
// recognises it. The pointers go stale once a list changes, so each path is looked up afresh.
Found FindObject(json& root, const std::string& path) {
    Found f{&root, nullptr, 0};
    if (path == ".") return f;
    std::stringstream ss(path);
    std::string part;
    std::string walked;
    while (std::getline(ss, part, '/')) {
        json& node = *f.node;
        // Tested before each step down, so an included child can itself be found, and then removed
        // or set, but nothing below it can be reached.
        if (node.contains("template"))
            throw Problem("\"" + walked + "\" is an included template: change it in its own template");
        if (!node.contains("children") || !node["children"].is_array())
            throw Problem("no object \"" + path + "\" in the base");
        json& children = node["children"];
        size_t hit = children.size(), count = 0;
        for (size_t i = 0; i < children.size(); ++i)
            if (ChildName(children[i]) == part) {
                if (count++ == 0) hit = i;
            }
        if (count == 0) throw Problem("no object \"" + path + "\" in the base");
        if (count > 1) throw Problem("\"" + path + "\" names " + std::to_string(count) + " objects of the base");
        f = {&children[hit], &children, hit};
        walked += (walked.empty() ? "" : "/") + part;
    }
    return f;
}

// `seen` advances on components of the wanted type alone. With types X, Y, X the address "X[1]"
// skips the first X, ignores Y and returns position 2 of the list.
Found FindComponent(json& root, const Address& a) {
    Found obj = FindObject(root, a.object);
    json& node = *obj.node;
    if (node.contains("template"))
        throw Problem("\"" + a.object + "\" is an included template: change its components in its own template");
    if (!node.contains("components")) throw Problem("no component \"" + a.component + "\" on \"" + a.object + "\"");
    json& comps = node["components"];
    size_t seen = 0;
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].value("type", "") == a.component && seen++ == a.index) return {&comps[i], &comps, i};
    throw Problem("no component \"" + a.component + (a.index ? "[" + std::to_string(a.index) + "]" : "") +
                  "\" on \"" + a.object + "\"");
}

// "components" and "children" are absent on purpose of safety for lists: they change by component
// paths, "add" and "remove", not by replacing the whole list.
const char* kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "template"};

void SetOnObject(json& node, const json& values, const std::string& where) {
    if (!values.is_object()) throw Problem("set \"" + where + "\": expected an object of values");
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
            throw Problem("set \"" + where + "\": \"" + key + "\" is not a key of an object (a component is set as \"" +
                          where + ":Type\")");
        // Swapping the included template is allowed, but turning a plain object into an including
        // one is not: its own components and children would then be refused by the parser.
        if (key == "template" && !node.contains("template"))
            throw Problem("set \"" + where + "\": the base object is not an included template");
        node[key] = it.value();
    }
}

void SetOnComponent(json& comp, const json& values, const std::string& where) {
    if (!values.is_object()) throw Problem("set \"" + where + "\": expected an object of values");
    // An unknown type gives null and skips the field check here; ParseNode refuses such a type
    // later.
    const ComponentType* type = ComponentRegistry::Instance().Find(comp.value("type", ""));
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") throw Problem("set \"" + where + "\": a component's type cannot be changed");
        std::string field = key.substr(0, key.find('.'));
        if (field != "enabled" && type && !type->fields.count(field))
            throw Problem("set \"" + where + "\": the component has no field \"" + field + "\"");
        if (field == key) {
            comp[key] = it.value();
            continue;
        }
        // A dotted key changes one entry inside the field's own value.
        json* cur = &comp;
        std::stringstream ss(key);
        std::string part, walked;
        std::vector<std::string> parts;
        while (std::getline(ss, part, '.')) parts.push_back(part);
        // Steps through all parts but the last. For "shape.size.x" it ends at the value of "size",
        // where "x" must already exist. A dotted key can thus change an entry but not create one,
        // while a plain key may add a field the base left at its default.
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            walked += (walked.empty() ? "" : ".") + parts[i];
            if (!cur->is_object() || !cur->contains(parts[i]) || !(*cur)[parts[i]].is_object())
                throw Problem("set \"" + where + "\": the base has no \"" + walked + "\" to change inside");
            cur = &(*cur)[parts[i]];
        }
        if (!cur->contains(parts.back()))
            throw Problem("set \"" + where + "\": the base has no \"" + key + "\"");
        (*cur)[parts.back()] = it.value();
    }
}

// Edits `root` in place, in the order remove, set, add, whatever the order in the data. A removed
// child can so be replaced by an added one of the same name, and "set" reaches what the base had
// but not what the same block adds.
void ApplyOverrides(json& root, const json& block) {
    static const char* kKeys[] = {"set", "add", "remove"};
    for (auto it = block.begin(); it != block.end(); ++it)
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
            std::end(kKeys))
            throw Problem("overrides take \"set\", \"add\" and \"remove\", not \"" + it.key() + "\"");
    if (block.contains("remove")) {
        const json& list = block["remove"];
        if (!list.is_array()) throw Problem("remove: expected a list of paths");
        for (const json& p : list) {
            if (!p.is_string()) throw Problem("remove: expected a path, got " + JsonExcerpt(p));
            Address a = ParseAddress(p.get<std::string>());
            Found f = a.component.empty() ? FindObject(root, a.object) : FindComponent(root, a);
            if (!f.siblings) throw Problem("remove: the root cannot be removed");
            // Later paths see the shortened list: after "X[0]" is removed, "X[1]" means what was
            // "X[2]" before. Indexes under "set" count the remaining components too.
            f.siblings->erase(f.siblings->begin() + static_cast<long>(f.index));
        }
    }
    if (block.contains("set")) {
        const json& set = block["set"];
        if (!set.is_object()) throw Problem("set: expected {\"path\": {values}}");
        for (auto it = set.begin(); it != set.end(); ++it) {
            Address a = ParseAddress(it.key());
            if (a.component.empty())
                SetOnObject(*FindObject(root, a.object).node, it.value(), it.key());
            else
                SetOnComponent(*FindComponent(root, a).node, it.value(), it.key());
        }
    }
    if (block.contains("add")) {
        const json& add = block["add"];
        if (!add.is_object()) throw Problem("add: expected {\"path\": {\"components\": [...], \"children\": [...]}}");
        for (auto it = add.begin(); it != add.end(); ++it) {
            json& node = *FindObject(root, ParseAddress(it.key()).object).node;
            if (node.contains("template"))
                throw Problem("add \"" + it.key() + "\": an included template takes nothing of its own");
            for (auto part = it.value().begin(); part != it.value().end(); ++part) {
                if (part.key() != "components" && part.key() != "children")
                    throw Problem("add \"" + it.key() + "\": expected \"components\" or \"children\", not \"" +
                                  part.key() + "\"");
                if (!part.value().is_array()) throw Problem("add \"" + it.key() + "\": " + part.key() + ": expected a list");
                json& list = node[part.key()];
                // Indexing with a missing key creates a null entry, which becomes the list to
                // append to.
                if (list.is_null()) list = json::array();
                for (const json& e : part.value()) {
                    if (part.key() == "children") {
                        std::string name = ChildName(e);
                        // A second child of the same name would make its path ambiguous for
                        // FindObject. `list` grows as entries are added, so two equal names within
                        // one block are caught too. Children without a name are let through.
                        for (const json& c : list)
                            if (!name.empty() && ChildName(c) == name)
                                throw Problem("add \"" + it.key() + "\": the base already has a child \"" + name + "\"");
                    }
                    list.push_back(e);
                }
            }
        }
    }
}

std::vector<std::string> SetNames(const json& p) {
    std::vector<std::string> out;
    if (p.is_string()) {
        out.push_back(p.get<std::string>());
    } else if (p.is_array() && !p.empty()) {
        for (const json& e : p) {
            if (!e.is_string()) throw Problem("parameters: expected the names of parameter sets");
            out.push_back(e.get<std::string>());
        }
    } else {
        throw Problem("parameters: expected the name of a parameter set or a list of them");
    }
    return out;
}

const char* kVariantKeys[] = {"base", "set", "add", "remove"};

}  // namespace

// Parameter sets are stored at once, while templates wait in `rawPending_`. A template may
// therefore use a set from a file that is added later, as long as that happens before
// ExpandPending.
void TemplateExpander::AddFile(const json& doc, const std::string& fileName) {
    if (doc.contains("parameterSets")) {
        const json& sets = doc["parameterSets"];
        if (!sets.is_object()) Fail(fileName, "", "parameterSets: expected {\"set\": {\"member\": {values}}}");
        for (auto s = sets.begin(); s != sets.end(); ++s) {
            if (sets_.count(s.key()))
                Fail(fileName, "", "parameter set \"" + s.key() + "\" defined twice (also in " + setFiles_[s.key()] + ")");
            // A set without members is refused: it would leave no combination, and the template
            // would produce nothing.
            if (!s.value().is_object() || s.value().empty())
                Fail(fileName, "", "parameterSets." + s.key() + ": expected {\"member\": {values}}");
            for (auto m = s.value().begin(); m != s.value().end(); ++m) {
                if (!m.value().is_object())
                    Fail(fileName, "", "parameterSets." + s.key() + "." + m.key() + ": expected an object of values");
                // Instantiate stores the member's name under the set's name, and a value of that
                // name would overwrite it.
                if (m.value().contains(s.key()))
                    Fail(fileName, "", "parameterSets." + s.key() + "." + m.key() + ": \"" + s.key() +
                                           "\" is the member's own name and cannot be a value");
                sets_[s.key()][m.key()] = m.value();
            }
            setFiles_[s.key()] = fileName;
        }
    }
    for (auto it = doc["templates"].begin(); it != doc["templates"].end(); ++it) {
        Entry raw;
        raw.file = fileName;
        raw.data = it.value();
        rawPending_.emplace_back(it.key(), std::move(raw));
    }
}

// Names must be unique over all files and all produced templates. A key "Door" without a
// placeholder, used with a set of two members, fails here on the second one because both come out
// as "Door".
void TemplateExpander::AddEntry(const std::string& name, json data, const std::string& file) {
    auto found = entries_.find(name);
    if (found != entries_.end()) Fail(file, name, "defined twice (also in " + found->second->file + ")");
    auto e = std::make_shared<Entry>();
    e->file = file;
    e->data = std::move(data);
    entries_.emplace(name, std::move(e));
    pending_.push_back(name);
}

// Makes entries from one raw template: a single one without "parameters", otherwise one per
// combination of members. "names" can rename a produced template, and "per" holds further
// overrides for single members.
void TemplateExpander::Instantiate(const std::string& key, const Entry& raw) {
    const json& data = raw.data;
    if (!data.is_object()) Fail(raw.file, key, "expected an object, got " + JsonExcerpt(data));
    if (!data.contains("parameters")) {
        if (data.contains("names") || data.contains("per"))
            Fail(raw.file, key, "\"names\" and \"per\" belong to a template with \"parameters\"");
        json plain;
        try {
            // With no parameters given, any placeholder left in the data is reported as unknown.
            plain = Substitute(data, {});
        } catch (const Problem& p) {
            Fail(raw.file, key, p.what());
        }
        AddEntry(key, std::move(plain), raw.file);
        return;
    }
    std::vector<std::string> setNames;
    try {
        setNames = SetNames(data["parameters"]);
    } catch (const Problem& p) {
        Fail(raw.file, key, p.what());
    }
    for (const std::string& s : setNames)
        if (!sets_.count(s)) Fail(raw.file, key, "parameters: no parameter set named \"" + s + "\"");
    json names = data.value("names", json::object());
    json per = data.value("per", json::object());
    if (!names.is_object()) Fail(raw.file, key, "names: expected {\"produced name\": \"name to use\"}");
    if (!per.is_object()) Fail(raw.file, key, "per: expected {\"member\": {overrides}}");
    for (auto p = per.begin(); p != per.end(); ++p) {
        bool known = false;
        for (const std::string& s : setNames) known = known || sets_[s].count(p.key());
        if (!known) Fail(raw.file, key, "per: \"" + p.key() + "\" is no member of the template's parameter sets");
    }
    json body = data;
    body.erase("parameters");
    body.erase("names");
    body.erase("per");

    // Every combination of members, in the sets' member order.
    std::vector<std::vector<std::string>> combos{{}};
    for (const std::string& s : setNames) {
        std::vector<std::vector<std::string>> next;
        for (const auto& c : combos)
            for (const auto& [member, values] : sets_[s]) {
                auto n = c;
                n.push_back(member);
                next.push_back(std::move(n));
            }
        combos = std::move(next);
    }
    std::vector<std::string> produced;
    for (const auto& combo : combos) {
        Params params;
        for (size_t i = 0; i < setNames.size(); ++i) {
            // Each set gives its own name with the chosen member as value, then that member's
            // values. If two sets share a value name, the later one in the list wins.
            params[setNames[i]] = combo[i];
            for (auto v = sets_[setNames[i]][combo[i]].begin(); v != sets_[setNames[i]][combo[i]].end(); ++v)
                params[v.key()] = v.value();
        }
        std::string name;
        json inst;
        try {
            json n = SubstituteText(key, params);
            if (!n.is_string()) throw Problem("the template's name must come out as a text");
            name = n.get<std::string>();
            produced.push_back(name);
            inst = Substitute(body, params);
            json overrides = json::array();
            for (const std::string& member : combo)
                if (per.contains(member)) overrides.push_back(Substitute(per[member], params));
            // Kept beside the data under a private key, because these overrides can be applied
            // only once Resolve has built the node.
            if (!overrides.empty()) inst["$per"] = std::move(overrides);
        } catch (const Problem& p) {
            Fail(raw.file, key, p.what());
        }
        // `produced` already holds the name before renaming, so the keys of "names" are matched
        // against what the template's own key gives.
        if (names.contains(name)) {
            if (!names[name].is_string()) Fail(raw.file, key, "names." + name + ": expected a text");
            name = names[name].get<std::string>();
        }
        AddEntry(name, std::move(inst), raw.file);
    }
    for (auto n = names.begin(); n != names.end(); ++n)
        if (std::find(produced.begin(), produced.end(), n.key()) == produced.end())
            Fail(raw.file, key, "names: \"" + n.key() + "\" is not a name the template produces");
}

// Builds the entry's final node once and returns the stored one afterwards. A base is resolved
// first by recursion, so variants of variants work in any order.
const json& TemplateExpander::Resolve(const std::string& name) {
    std::shared_ptr<Entry>& held = entries_.at(name);
    if (held->resolved) return held->node;
    // A copy of the expander may share this entry: resolve a copy of our own.
    if (held.use_count() > 1) held = std::make_shared<Entry>(*held);
    Entry& e = *held;
    // With A based on B and B on A, the second call for A finds the mark still set and stops here;
    // without it the recursion would not end.
    if (e.resolving) Fail(e.file, name, "is its own base");
    e.resolving = true;
    json data = e.data;
    json per = json::array();
    if (data.contains("$per")) {
        per = data["$per"];
        // Neither the variant key check below nor ParseNode knows this key, so it must not stay in
        // the data.
        data.erase("$per");
    }
    try {
        if (data.contains("base")) {
            for (auto it = data.begin(); it != data.end(); ++it)
                if (std::find_if(std::begin(kVariantKeys), std::end(kVariantKeys),
                                 [&](const char* k) { return it.key() == k; }) == std::end(kVariantKeys))
                    throw Problem("a variant takes \"base\", \"set\", \"add\" and \"remove\", not \"" + it.key() +
                                  "\" (set the root's values under \"set\": {\".\": ...})");
            if (!data["base"].is_string()) throw Problem("base: expected a template name");
            std::string base = data["base"].get<std::string>();
            if (!entries_.count(base)) throw Problem("base: no template named \"" + base + "\"");
            // A full copy of the base's node, so the overrides below leave the base as it is.
            e.node = Resolve(base);
            // The copy carries the base's name. It is replaced before the overrides run, so a
            // "set" on "." can still choose another.
            e.node["name"] = name;
            data.erase("base");
            ApplyOverrides(e.node, data);
        } else {
            e.node = std::move(data);
            if (!e.node.contains("name")) e.node["name"] = name;
        }
        // Applied last, so a member's overrides win over the variant's own and can address what it
        // added.
        for (const json& block : per) {
            if (!block.is_object()) throw Problem("per: expected {\"set\": ..., \"add\": ..., \"remove\": ...}");
            ApplyOverrides(e.node, block);
        }
    } catch (const Problem& p) {
        e.resolving = false;
        Fail(e.file, name, p.what());
    }
    e.resolving = false;
    e.resolved = true;
    return e.node;
}

// Returns the templates added since the last call. Earlier ones stay in `entries_` and can still
// serve as bases. Sorting by name makes the result independent of the order of files.
std::vector<TemplateExpander::Instance> TemplateExpander::ExpandPending() {
    auto raws = std::move(rawPending_);
    rawPending_.clear();
    for (const auto& [key, raw] : raws) Instantiate(key, raw);
    std::vector<std::string> names;
    names.swap(pending_);
    std::sort(names.begin(), names.end());
    std::vector<Instance> out;
    for (const std::string& n : names) out.push_back({n, entries_.at(n)->file, Resolve(n)});
    return out;
}

// Null for an unknown name and also for an entry that is not resolved yet.
const json* TemplateExpander::Expanded(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second->resolved ? &it->second->node : nullptr;
}

}  // namespace engine
