#pragma once
// Object templates: hierarchies described in data files (data/templates/*.json), built into
// live objects by World::Instantiate. A file holds {"templates": {"Name": node, ...}} where a
// node is
//   {"name": "...", "tag": "...", "layer": "LayerName", "active": true,
//    "position": [x, y, z], "rotation": z or [x, y, z], "scale": s or [x, y] or [x, y, z],
//    "components": [{"type": "TypeName", "enabled": true, "<field>": value, ...}],
//    "children": [node, ...]}
// or, for a child, {"template": "OtherName", ...overrides of name/tag/layer/active/placement}.
// Templates may also be written as variants of a base or once for several parameter sets (a
// left/right pair): see template_variants.h.
// Loading checks every file completely and throws TemplateError naming file, template and field.
// Copies never share state with their template: each build makes fresh components.
// A copy of a library is cheap: it shares the templates already checked (they never change
// after their check) and adds its own later loads, which the original does not see.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/template_variants.h"

namespace engine {

class GameObject;
class Layers;
class Transform;
class World;
struct ComponentType;

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    std::string layerName;
    int layer = 0;
    bool active = true;
    Vec3 position{};
    Vec3 euler{};
    Vec3 scale{1, 1, 1};
    struct ComponentEntry {
        const ComponentType* type = nullptr;
        bool enabled = true;
        nlohmann::json fields;  // without "type" and "enabled"
    };
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
    std::string include;  // a child that is another template
    // Which keys the data gave, so an included template keeps what a child does not override.
    bool hasName = false, hasTag = false, hasLayer = false, hasActive = false;
    bool hasPosition = false, hasRotation = false, hasScale = false;
};

// Something made from a template's data alone (a picture of it), kept with the template, so
// every library that shares the template shares it too.
struct TemplateMemo {
    virtual ~TemplateMemo() = default;
};

class Template {
public:
    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const TemplateNode& root() const { return root_; }

    // The template's memo of type M, made empty at the first call.
    template <class M>
    M& Memo() const {
        std::unique_ptr<TemplateMemo>& slot = memos_[typeid(M)];
        if (!slot) slot = std::make_unique<M>();
        return static_cast<M&>(*slot);
    }

private:
    friend class TemplateLibrary;
    std::string name_, file_;
    TemplateNode root_;
    mutable std::map<std::type_index, std::unique_ptr<TemplateMemo>> memos_;
};

class TemplateLibrary {
public:
    struct Placement {
        Vec3 position;
        Vec3 euler;
    };

    // Loads every *.json file of a folder (in name order), then checks them all. Each file
    // named in `required` must be there: one missing stops the load naming it.
    void LoadDirectory(const std::string& folder, const Layers& layers, const std::vector<std::string>& required = {});
    // Loads one file's text (the name is used in messages), then checks all templates.
    void LoadText(const std::string& text, const std::string& fileName, const Layers& layers);

    const Template* Find(const std::string& name) const;
    const Template& Get(const std::string& name) const;  // throws TemplateError
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    // A template's data with its variant and parameter forms expanded (what the builder reads).
    const nlohmann::json* Expanded(const std::string& name) const;

    GameObject& Build(World& world, const Template& t, const Placement* at, Transform* parent) const;

private:
    void Parse(const nlohmann::json& doc, const std::string& fileName);
    void Expand();
    void Check(const Layers& layers);
    void CheckNode(TemplateNode& node, const Template& t, const TemplateNode& root, const Layers& layers,
                   std::vector<std::string>& includeStack);
    GameObject& BuildNode(World& world, const TemplateNode& node, Transform* parent, GameObject* instanceRoot,
                          std::vector<std::function<void()>>& deferred, const TemplateNode* overrides) const;

    std::map<std::string, std::shared_ptr<Template>> templates_;  // shared with copies once checked
    TemplateExpander expander_;
    std::vector<std::string> pending_;  // parsed but not yet checked
};

}  // namespace engine
