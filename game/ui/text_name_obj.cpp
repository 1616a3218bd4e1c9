/*
 * Writes an item or category name into a label object, adding the price in campaign mode.
 */
#include "game/ui/text_name_obj.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/root_manager.h"
#include "game/core/ui_bridge.h"

namespace game {

RB_COMPONENT(TextNameObj) { f.Field("txtName", &TextNameObj::txtName); }

engine::GameObject* TextNameObj::Target() { return txtName ? txtName.get() : &gameObject(); }

void TextNameObj::ContentMain(const std::string& name) { SetText(Target(), name); }

std::string TextNameObj::ItemText(const std::string& name, int price, bool campaign) {
    if (!campaign) return name;
    // For example, "Shield" at price 50 becomes "Shield - 50 coins".
    return name + kPriceOpen + std::to_string(price) + kPriceClose;
}

void TextNameObj::Content(const std::string& name, int price) {
    const RootManager* root = RootManager::Instance.get();
    // Without a root manager the mode counts as not campaign, so the name appears without a price.
    SetText(Target(), ItemText(name, price, root && root->isCampaigns));
}

}  // namespace game
