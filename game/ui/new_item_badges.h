#pragma once
// The drawer's new-item badges name their items by handler ("Magic_Rainbow"): a badge naming no item
// of the item table would never show, so the start refuses it, naming the template file and the
// field.
#include "engine/core/template_library.h"

namespace game {

class ItemTable;

// Throws naming the file, the template and the entry of the first badge that names no item.
void CheckNewItemBadges(const engine::TemplateLibrary& templates, const ItemTable& items);

}  // namespace game
