#pragma once
// The text of a floating item label: a category name, or an item's name with, in the campaign,
// its price. Written once when the label is made; it does not follow later changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class TextNameObj : public engine::Component {
public:
    engine::Ref<engine::GameObject> txtName;  // the label; this object when unset

    static constexpr const char* kPriceOpen = " - ";
    static constexpr const char* kPriceClose = " coins";

    void ContentMain(const std::string& name);
    void Content(const std::string& name, int price);
    // The text Content writes for a mode, for callers that show the same words elsewhere.
    static std::string ItemText(const std::string& name, int price, bool campaign);

private:
    engine::GameObject* Target();
};

}  // namespace game
