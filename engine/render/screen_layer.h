#pragma once
// Something drawn over the world in screen space after every world renderer: the user-interface
// canvases. Layers draw in ascending `screenOrder`, then in the order they were enabled.
#include <vector>

namespace engine {

class Painter;

class ScreenLayer {
public:
    virtual ~ScreenLayer();
    virtual void DrawScreen(Painter& painter) = 0;
    virtual int screenOrder() const { return 0; }

    static const std::vector<ScreenLayer*>& Enabled();

protected:
    void RegisterScreenLayer();
    void UnregisterScreenLayer();

private:
    bool registered_ = false;
};

}  // namespace engine
