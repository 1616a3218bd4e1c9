/*
 * Walks the node tree of each template and looks up the badge names of its gameplay bars in the
 * item table. The first unknown name ends the walk through FailData, with the place in the
 * template spelled out.
 */
#include "game/ui/new_item_badges.h"

#include <functional>
#include <string>

#include "engine/core/component_registry.h"
#include "game/core/data_file.h"
#include "game/core/item_table.h"

namespace game {

void CheckNewItemBadges(const engine::TemplateLibrary& templates, const ItemTable& items) {
    const engine::ComponentType* bar = engine::ComponentRegistry::Instance().Find("PanelGameplay");
    for (const std::string& name : templates.Names()) {
        const engine::Template& t = templates.Get(name);
        // A std::function rather than a plain lambda, because the body has to call itself by name
        // for the children.
        std::function<void(const engine::TemplateNode&, const std::string&)> visit =
            [&](const engine::TemplateNode& node, const std::string& path) {
                for (const auto& c : node.components) {
                    if (c.type != bar || !c.fields.contains("newItems") || !c.fields["newItems"].is_array())
                        continue;
                    const nlohmann::json& badges = c.fields["newItems"];
                    for (size_t i = 0; i < badges.size(); ++i)
                        if (badges[i].is_string() && !items.FindHandler(badges[i].get<std::string>()))
                            FailData(t.file(),
                                     (path.empty() ? name : name + "/" + path) + ":PanelGameplay.newItems[" +
                                         std::to_string(i) + "]",
                                     "no item of the item table has the handler \"" +
                                         badges[i].get<std::string>() + "\"");
                }
                // The root is visited with an empty path, so its child A gets "A" and a grandchild
                // B gets "A/B". In template T the error then starts with
                // "T/A/B:PanelGameplay.newItems[0]".
                for (const auto& child : node.children)
                    visit(child, path.empty() ? child.name : path + "/" + child.name);
            };
        visit(t.root(), "");
    }
}

}  // namespace game
