/*
 * Toggle flips the object's own active flag, whereas shown() asks activeInHierarchy, so the two
 * can disagree under an inactive parent.
 */
#include "engine/ui/panel.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine::ui {

RB_COMPONENT(Panel) {}

void Panel::Show() { gameObject().SetActive(true); }
void Panel::Hide() { gameObject().SetActive(false); }
void Panel::Toggle() { gameObject().SetActive(!gameObject().activeSelf()); }
bool Panel::shown() const { return gameObject().activeInHierarchy(); }

}  // namespace engine::ui
