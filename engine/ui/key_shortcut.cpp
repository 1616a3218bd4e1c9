/*
 * Polls its key once per Update and, on the press, invokes the bound calls in list order;
 * KeyCode::None turns it off.
 */
#include "engine/ui/key_shortcut.h"

#include "engine/core/component_registry.h"
#include "engine/input/input.h"

namespace engine::ui {

RB_COMPONENT(KeyShortcut) {
    f.Field("key", &KeyShortcut::key);
    f.Field("calls", &KeyShortcut::calls);
}

void KeyShortcut::Update() {
    if (key == KeyCode::None || !Input::GetKeyDown(key)) return;
    for (const UiCall& c : calls) c.Invoke(&gameObject());
}

}  // namespace engine::ui
