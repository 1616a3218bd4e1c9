/*
 * Finds a graphic's rectangle and lets animation set its colour channels by name, storing values
 * unclamped; an unknown name returns false and changes nothing.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::SetAnimatedValue(std::string_view property, float value) {
    if (property == "alpha") color.a = value;
    else if (property == "red") color.r = value;
    else if (property == "green") color.g = value;
    else if (property == "blue") color.b = value;
    else return false;
    return true;
}

}  // namespace engine::ui
