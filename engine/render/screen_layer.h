#pragma once
// Something drawn over the world in screen space after every world renderer: the user-interface
// canvases. Layers draw in ascending `screenOrder`, then in the order they were enabled.
#include <vector>

#include "engine/core/live_list.h"

namespace engine {

class Painter;

class ScreenLayer : public LiveList<ScreenLayer> {
public:
    virtual ~ScreenLayer() = default;
    virtual void DrawScreen(Painter& painter) = 0;
    virtual int screenOrder() const { return 0; }

    static const std::vector<ScreenLayer*>& Enabled() { return Live(); }

protected:
    void RegisterScreenLayer() { Enlist(); }
    void UnregisterScreenLayer() { Delist(); }
};

}  // namespace engine
