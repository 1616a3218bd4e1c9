#pragma once
// A keyboard shortcut: in the frame its key goes down it makes its bound calls, as a button's
// click would (ui_call.h), so a scene binds keys to operations in data:
//   {"type": "KeyShortcut", "key": "u", "calls": [{"target": "Rig", "call": "HoldAxe"}]}
#include <vector>

#include "engine/core/component.h"
#include "engine/input/key_field.h"
#include "engine/ui/ui_call.h"

namespace engine::ui {

class KeyShortcut : public Component {
public:
    KeyCode key = KeyCode::None;
    std::vector<UiCall> calls;

    void Update() override;
};

}  // namespace engine::ui
