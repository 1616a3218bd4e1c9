/*
 * Turns JSON template files into checked TemplateNode trees and builds live objects from them.
 * Loading runs in a fixed order: Parse hands the raw data to the expander, Expand makes a Template
 * of each expanded node and queues its name in `pending_`, and Check resolves layers and tries out
 * the fields of the queued ones. Building relies on that check: BuildNode creates an instance
 * asleep and collects its object references as deferred calls, which Build runs before it wakes
 * the root. Bad data ends in Fail, whose TemplateError starts with the file.
 */
#include "engine/core/template_library.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/json_file.h"
#include "engine/core/json_text.h"
#include "engine/core/layers.h"
#include "engine/core/regular_file.h"
#include "engine/core/world.h"

namespace engine {

using nlohmann::json;

namespace {

// An empty `tmpl` is left out of the message, for trouble with the file as a whole: `a.json: what`
// instead of `a.json: template "Door": what`.
[[noreturn]] void Fail(const std::string& file, const std::string& tmpl, const std::string& what) {
    std::string msg = file;
    if (!tmpl.empty()) msg += ": template \"" + tmpl + "\"";
    throw TemplateError(msg + ": " + what);
}

// A placement number (position, angle or scale): finite and within the world's bound.
float ReadPlacement(const json& j, const char* key) {
    try {
        return ReadNumber<float>(j, range::kPosition);
    } catch (const FieldError& e) {
        throw FieldError(std::string(key) + ": " + e.what());
    }
}

// Two numbers are enough, and the missing z comes from the caller: scale [2, 3] becomes (2, 3, 1),
// position [2, 3] becomes (2, 3, 0). With `uniformAllowed` a single number fills all three axes,
// so scale 2 becomes (2, 2, 2).
Vec3 ReadVec3(const json& j, const char* key, bool uniformAllowed, float defaultZ) {
    if (uniformAllowed && j.is_number()) {
        float s = ReadPlacement(j, key);
        return {s, s, s};
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw FieldError(std::string(key) + ": expected [x, y] or [x, y, z], got " + JsonExcerpt(j));
    for (const auto& e : j)
        if (!e.is_number()) throw FieldError(std::string(key) + ": expected numbers, got " + JsonExcerpt(j));
    return {ReadPlacement(j[0], key), ReadPlacement(j[1], key), j.size() == 3 ? ReadPlacement(j[2], key) : defaultZ};
}

// Fills `node` from its JSON form, calling itself for children. A key the data leaves out keeps
// the default of TemplateNode and a false has-flag, which BuildNode later uses to choose between
// an including child and the included root. Component types must be registered before this runs;
// their field values stay raw JSON until CheckNode reads them.
void ParseNode(const json& j, TemplateNode& node, bool isChild) {
    if (!j.is_object()) throw FieldError("expected an object, got " + JsonExcerpt(j));
    static const char* kKeys[] = {"name",  "tag",        "layer",    "active", "position",
                                  "rotation", "scale", "components", "children", "template"};
    // A misspelt key stops the load here; otherwise the object would quietly keep its default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
            std::end(kKeys))
            throw FieldError("unknown key \"" + it.key() + "\"");
    auto text = [&](const char* key, std::string& out, bool& has) {
        if (!j.contains(key)) return;
        if (!j[key].is_string()) throw FieldError(std::string(key) + ": expected a text, got " + JsonExcerpt(j[key]));
        out = j[key].get<std::string>();
        has = true;
    };
    text("name", node.name, node.hasName);
    text("tag", node.tag, node.hasTag);
    text("layer", node.layerName, node.hasLayer);
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) throw FieldError("active: expected true or false");
        node.active = j["active"].get<bool>();
        node.hasActive = true;
    }
    if (j.contains("position")) {
        node.position = ReadVec3(j["position"], "position", false, 0);
        node.hasPosition = true;
    }
    if (j.contains("rotation")) {
        const json& r = j["rotation"];
        // A lone number is a turn about z: 90 becomes (0, 0, 90).
        node.euler = r.is_number() ? Vec3{0, 0, ReadPlacement(r, "rotation")} : ReadVec3(r, "rotation", false, 0);
        node.hasRotation = true;
    }
    if (j.contains("scale")) {
        node.scale = ReadVec3(j["scale"], "scale", true, 1);
        node.hasScale = true;
    }
    // Handled after name, tag, layer, active and placement, since an including child may override
    // just these. The return leaves its component and child lists empty.
    if (j.contains("template")) {
        // A template's root therefore never has an include, which BuildNode counts on: it hands
        // overrides down a single step.
        if (!isChild) throw FieldError("template: only a child may include another template");
        if (!j["template"].is_string()) throw FieldError("template: expected a template name");
        node.include = j["template"].get<std::string>();
        if (j.contains("components") || j.contains("children"))
            throw FieldError("an included template takes no components or children of its own");
        return;
    }
    if (j.contains("components")) {
        const json& cs = j["components"];
        if (!cs.is_array()) throw FieldError("components: expected a list");
        for (const json& c : cs) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw FieldError("components: each entry needs a \"type\" text");
            TemplateNode::ComponentEntry e;
            std::string type = c["type"].get<std::string>();
            e.type = ComponentRegistry::Instance().Find(type);
            if (!e.type) throw FieldError("unknown component type \"" + type + "\"");
            e.fields = c;
            // "type" and "enabled" are taken out because CheckNode and BuildNode look up every key
            // left in here among the type's fields.
            e.fields.erase("type");
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) throw FieldError(type + ": enabled: expected true or false");
                e.enabled = c["enabled"].get<bool>();
                e.fields.erase("enabled");
            }
            node.components.push_back(std::move(e));
        }
    }
    if (j.contains("children")) {
        const json& ch = j["children"];
        if (!ch.is_array()) throw FieldError("children: expected a list");
        for (const json& c : ch) {
            TemplateNode child;
            ParseNode(c, child, true);
            node.children.push_back(std::move(child));
        }
    }
}

// Path lookup over the data, so a reference is checked before anything is built.
const TemplateNode* FindNode(const TemplateNode& root, const std::string& path, const TemplateLibrary& lib) {
    // Walks names down from the root, so "Arm/Hand" means the child Arm and then its child Hand.
    // Among siblings of one name the first is taken. A step without a match gives null.
    if (path.empty() || path == ".") return &root;
    const TemplateNode* cur = &root;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        const TemplateNode* next = nullptr;
        for (const TemplateNode& c : cur->children) {
            std::string name = c.name;
            // An including child without a name of its own goes by the included root's name, which
            // is also what BuildNode will call the object.
            if (!c.include.empty() && !c.hasName) {
                const Template* inc = lib.Find(c.include);
                name = inc ? inc->root().name : c.include;
            }
            if (name == part) {
                next = &c;
                break;
            }
        }
        if (!next) return nullptr;
        // An including child has no children of its own, so the walk goes on from the root of the
        // included template.
        if (!next->include.empty()) {
            const Template* inc = lib.Find(next->include);
            if (!inc) return nullptr;
            next = &inc->root();
        }
        cur = next;
    }
    return cur;
}

}  // namespace

namespace detail {
// Serves both passes. While loading, CheckNode sets `pathExists` alone, so a bad path is refused
// and nothing is assigned. While building, BuildNode sets `deferred` and `resolvePath`, and the
// lookup waits because the target may be an object that is created later.
void ResolveObjectRef(const json& j, FieldContext& ctx, std::function<void(GameObject*)> assign) {
    if (j.is_null()) {
        if (ctx.deferred) ctx.deferred->push_back([assign] { assign(nullptr); });
        return;
    }
    if (!j.is_string()) Expected("a path inside the template (\".\" for its root)", j);
    std::string path = j.get<std::string>();
    if (ctx.pathExists && !ctx.pathExists(path)) throw FieldError("no object at path \"" + path + "\"");
    if (ctx.deferred && ctx.resolvePath) {
        // Copied into the closure, which runs in Build after BuildNode's context is gone.
        auto resolve = ctx.resolvePath;
        ctx.deferred->push_back([resolve, path, assign] { assign(resolve(path)); });
    }
}
const Template* FindTemplate(const FieldContext& ctx, const std::string& name) {
    return ctx.library ? ctx.library->Find(name) : nullptr;
}
}  // namespace detail

// Checks the outer shape and no more. Nothing reaches `templates_` before Expand, so a variant may
// name a base from a file that is read later.
void TemplateLibrary::Parse(const json& doc, const std::string& fileName) {
    if (!doc.is_object() || !doc.contains("templates") || !doc["templates"].is_object())
        Fail(fileName, "", "expected {\"templates\": {...}}");
    expander_.AddFile(doc, fileName);
}

// The expander refuses a name used twice, so the assignment to `templates_` replaces no earlier
// template, which a copy of the library might share.
void TemplateLibrary::Expand() {
    for (auto& inst : expander_.ExpandPending()) {
        auto t = std::make_shared<Template>();
        t->name_ = inst.name;
        t->file_ = inst.file;
        try {
            ParseNode(inst.node, t->root_, false);
        } catch (const FieldError& e) {
            Fail(inst.file, inst.name, e.what());
        }
        if (!t->root_.hasName) t->root_.name = inst.name;
        pending_.push_back(inst.name);
        templates_[inst.name] = std::move(t);
    }
}

namespace {
json ParseTemplateFile(const std::string& text, const std::string& fileName) {
    try {
        return ParseJsonText(text);
    } catch (const JsonTextError& e) {
        Fail(fileName, "", e.what());
    }
}
}  // namespace

void TemplateLibrary::LoadText(const std::string& text, const std::string& fileName, const Layers& layers) {
    const json doc = ParseTemplateFile(text, fileName);
    // A JSON type error met anywhere below is named by the file and the value's path.
    WithJsonPaths<TemplateError>(fileName, [&] {
        Parse(doc, fileName);
        Expand();
        Check(layers);
    });
}

void TemplateLibrary::LoadDirectory(const std::string& folder, const Layers& layers,
                                    const std::vector<std::string>& required) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) Fail(folder, "", "template folder not found");
    // A required file gone is named itself, before the templates that refer into it fail.
    for (const std::string& name : required) {
        const fs::path p = fs::path(folder) / name;
        // symlink_status looks at the link itself, so a link to nowhere counts as present and is
        // reported as not a regular file. "Missing" is kept for a name with no entry at all.
        if (!fs::is_regular_file(p, ec))
            Fail(p.string(), "", fs::exists(fs::symlink_status(p, ec)) ? "this required template file is not a regular file"
                                                                       : "this required template file is missing");
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // directory_iterator promises no order. Sorting fixes which of two files a duplicate name is
    // blamed on.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
        std::string text;
        if (FileRead r = ReadRegularFile(p.string(), text); r != FileRead::Ok) Fail(p.string(), "", Describe(r));
        const json doc = ParseTemplateFile(text, p.string());
        WithJsonPaths<TemplateError>(p.string(), [&] { Parse(doc, p.string()); });
    }
    // Expanding meets every file's templates: a type error there names the folder and the path.
    WithJsonPaths<TemplateError>(folder, [&] {
        Expand();
        Check(layers);
    });
}

// Takes just the names queued by Expand. Templates checked earlier may be shared with copies of
// the library and must stay unwritten, while CheckNode stores layer numbers in the nodes it
// visits.
void TemplateLibrary::Check(const Layers& layers) {
    std::vector<std::string> names;
    names.swap(pending_);
    for (const std::string& name : names) {
        Template& t = *templates_.at(name);
        std::vector<std::string> stack{name};
        CheckNode(t.root_, t, t.root_, layers, stack);
    }
}

// `root` stays the template's root through the recursion, because object paths in fields start
// there and not at the current node. Layer and tag come before the include branch, since an
// including child may override both and BuildNode reads the layer number stored here.
void TemplateLibrary::CheckNode(TemplateNode& node, const Template& t, const TemplateNode& root,
                                const Layers& layers, std::vector<std::string>& stack) {
    const std::string where = node.name.empty() ? node.include : node.name;
    if (node.hasLayer) {
        node.layer = layers.NameToLayer(node.layerName);
        if (node.layer < 0) Fail(t.file(), t.name(), "object \"" + where + "\": unknown layer \"" + node.layerName + "\"");
    }
    if (node.hasTag && !layers.IsTagKnown(node.tag))
        Fail(t.file(), t.name(), "object \"" + where + "\": undeclared tag \"" + node.tag + "\"");
    if (!node.include.empty()) {
        const Template* inc = Find(node.include);
        if (!inc) Fail(t.file(), t.name(), "includes unknown template \"" + node.include + "\"");
        if (std::find(stack.begin(), stack.end(), node.include) != stack.end())
            Fail(t.file(), t.name(), "includes itself through \"" + node.include + "\"");
        stack.push_back(node.include);
        for (const TemplateNode& c : inc->root().children)
            if (!c.include.empty() && std::find(stack.begin(), stack.end(), c.include) != stack.end())
                Fail(t.file(), t.name(), "includes itself through \"" + c.include + "\"");
        stack.pop_back();
        return;
    }
    for (auto& entry : node.components) {
        // A trial read into a scratch component catches every bad value at load time.
        std::unique_ptr<Component> scratch = entry.type->create();
        FieldContext ctx;
        ctx.library = this;
        ctx.layers = &layers;
        ctx.pathExists = [&](const std::string& path) { return FindNode(root, path, *this) != nullptr; };
        for (auto it = entry.fields.begin(); it != entry.fields.end(); ++it) {
            auto f = entry.type->fields.find(it.key());
            // This refusal is what lets BuildNode fetch a field's reader with at() and no further
            // test.
            if (f == entry.type->fields.end())
                Fail(t.file(), t.name(), "object \"" + where + "\": component \"" + entry.type->name +
                                             "\": unknown field \"" + it.key() + "\"");
            try {
                // The value read is thrown away with the scratch component; what counts is whether
                // the reader throws.
                f->second(*scratch, it.value(), ctx);
            } catch (const std::exception& e) {
                Fail(t.file(), t.name(), "object \"" + where + "\": component \"" + entry.type->name +
                                             "\": field \"" + it.key() + "\": " + e.what());
            }
        }
    }
    for (auto& c : node.children) CheckNode(c, t, root, layers, stack);
}

// The library keeps ownership. The pointer stays good as long as some library holds the template.
const Template* TemplateLibrary::Find(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

const Template& TemplateLibrary::Get(const std::string& name) const {
    const Template* t = Find(name);
    if (!t) throw TemplateError("no template named \"" + name + "\"");
    return *t;
}

const nlohmann::json* TemplateLibrary::Expanded(const std::string& name) const {
    return expander_.Expanded(name);
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, t] : templates_) out.push_back(name);
    return out;
}

// The order matters: build the tree asleep, place the root, assign references, then wake it, so
// that Awake finds placement and references ready. `at` replaces the root's position and rotation
// from the template but leaves its scale.
GameObject& TemplateLibrary::Build(World& world, const Template& t, const Placement* at, Transform* parent) const {
    std::vector<std::function<void()>> deferred;
    GameObject& root = BuildNode(world, t.root(), parent, nullptr, deferred, nullptr);
    if (at) {
        root.transform().SetPosition(at->position);
        root.transform().SetEulerAngles(at->euler);
    }
    for (auto& fn : deferred) {
        try {
            fn();
        } catch (const std::exception& e) {
            throw TemplateError(t.file() + ": template \"" + t.name() + "\": " + e.what());
        }
    }
    // Everything was built under an inactive root; waking now runs Awake and OnEnable top down.
    root.SetActive(t.root().active);
    return root;
}

// A null `instanceRoot` marks the start of an instance, be it the outermost root or an included
// one; deeper nodes get that root passed down. `over` is the including child and is set for an
// included root alone.
GameObject& TemplateLibrary::BuildNode(World& world, const TemplateNode& node, Transform* parent,
                                       GameObject* instanceRoot, std::vector<std::function<void()>>& deferred,
                                       const TemplateNode* over) const {
    if (!node.include.empty()) {
        const Template& inc = Get(node.include);
        std::vector<std::function<void()>> own;
        GameObject& sub = BuildNode(world, inc.root(), parent, nullptr, own, &node);
        // An included template resolves its own references against itself.
        for (auto& fn : own) deferred.push_back(std::move(fn));
        return sub;
    }
    // Chooses by the has-flag: if the including child gives a name but no position, the name comes
    // from `over` and the position from the included root.
    auto pick = [&](auto TemplateNode::*field, bool TemplateNode::*has) -> const auto& {
        return (over && over->*has) ? over->*field : node.*field;
    };
    GameObject& o = world.CreateObject(pick(&TemplateNode::name, &TemplateNode::hasName), parent);
    bool isRoot = instanceRoot == nullptr;
    if (isRoot) {
        instanceRoot = &o;
        // Keep the whole instance asleep until it is complete.
        o.activeSelf_ = false;
        o.activeInHierarchy_ = false;
    } else {
        // The flag from the data is stored now, but the object stays inactive in the hierarchy
        // while its root sleeps.
        o.activeSelf_ = pick(&TemplateNode::active, &TemplateNode::hasActive);
        o.activeInHierarchy_ = false;
    }
    o.SetTag(pick(&TemplateNode::tag, &TemplateNode::hasTag));
    o.SetLayer(pick(&TemplateNode::layer, &TemplateNode::hasLayer));
    o.transform().SetLocalPosition(pick(&TemplateNode::position, &TemplateNode::hasPosition));
    o.transform().SetLocalEulerAngles(pick(&TemplateNode::euler, &TemplateNode::hasRotation));
    o.transform().SetLocalScale(pick(&TemplateNode::scale, &TemplateNode::hasScale));

    Ref<GameObject> rootRef(instanceRoot);
    FieldContext ctx;
    ctx.library = this;
    ctx.layers = &world.layers();
    ctx.deferred = &deferred;
    ctx.resolvePath = [rootRef](const std::string& path) -> GameObject* {
        // Without a live root there is no target, and the reference is assigned null.
        GameObject* r = rootRef.get();
        if (!r) return nullptr;
        if (path.empty() || path == ".") return r;
        Transform* found = r->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    };
    for (const auto& entry : node.components) {
        std::unique_ptr<Component> c = entry.type->create();
        c->typeName_ = entry.type->name;
        c->enabled_ = entry.enabled;
        ctx.where = "object \"" + o.name() + "\": component \"" + entry.type->name + "\"";
        for (auto it = entry.fields.begin(); it != entry.fields.end(); ++it)
            entry.type->fields.at(it.key())(*c, it.value(), ctx);
        // Attached after its fields are read, so the object receives a component that lacks
        // nothing but its deferred references.
        o.AddComponent(std::move(c));
    }
    for (const TemplateNode& child : node.children)
        BuildNode(world, child, &o.transform(), instanceRoot, deferred, nullptr);
    // The root was put to sleep above, so its real flag is restored here. If the child gives none,
    // the included root's own flag stands. For the outermost root `over` is null, and Build sets
    // the flag at the end.
    if (isRoot && over) {
        // Included as a child: takes the child's active flag (default active).
        o.activeSelf_ = over->hasActive ? over->active : node.active;
    }
    return o;
}

}  // namespace engine
