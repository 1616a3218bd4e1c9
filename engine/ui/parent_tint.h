#pragma once
// While its object is active, the graphics of its parent are drawn in their colour times `tint`,
// and get their own colour back when it goes: a locked item's picture dimmed under the lock
// badge laid over it, still plain to see.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {

class Graphic;

class ParentTint : public Component {
public:
    Color tint = Color::FromBytes(110, 110, 110);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Tinted {
        Ref<Graphic> graphic;
        Color own;
    };
    std::vector<Tinted> tinted_;
};

}  // namespace engine::ui
