#pragma once
// Keeps the graphics of its own object and its children hidden while any of `panels` is shown,
// and shows them again when all are gone: a hint (its text and its pointer) that would repeat
// what an open panel already offers waits for it to close; a caption gives way to the lock drawn
// over it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {

class HideWhileShown : public Component {
public:
    std::vector<Ref<GameObject>> panels;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    bool waiting() const;

private:
    void Apply();
};

}  // namespace engine::ui
