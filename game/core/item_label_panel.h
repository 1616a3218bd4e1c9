#pragma once
// What the game manager needs of the gameplay panel: showing an item's name (and, in the
// campaign, its price) for a moment. The gameplay panel implements it.
#include <string>

#include "engine/core/field_codec.h"

namespace engine {
class Transform;
}

namespace game {

class ItemLabelPanel {
public:
    virtual ~ItemLabelPanel() = default;
    virtual void Spawn_Topping(const engine::TemplateRef& label, engine::Transform* anchor, const std::string& name,
                               int price) = 0;
};

}  // namespace game
