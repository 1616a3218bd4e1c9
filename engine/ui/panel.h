#pragma once
// A panel is shown and hidden by activating its object, which shows or hides everything below
// it; hidden panels neither draw nor answer the hit test.
#include "engine/core/component.h"

namespace engine::ui {

class Panel : public Component {
public:
    void Show();
    void Hide();
    void Toggle();
    bool shown() const;
};

}  // namespace engine::ui
