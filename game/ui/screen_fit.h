#pragma once
// Screen fitting: sets a canvas scaler to scale by the screen's height on wide screens and by
// its width on narrow ones, from the aspect ratio of the camera's pixel size.
//
// Aspect class (longer side over shorter, so either orientation gives the same class):
//   0: 1.7 < r < 1.8 (16:9), and every ratio the rows below do not take
//   1: 2.1 < r < 2.2 (19.5:9)
//   2: r exactly 1.6 (16:10) or r < 1.5 (4:3, 5:4, square)
// Classes 0 and 1 match the height, class 2 the width. A window taller than wide is scaled by its
// shorter side instead, so its text keeps the size it has in a landscape window of that height
// (matching its height would squeeze the interface into a sliver, its width shrink the text to
// a few pixels); the screens reflow to the narrower canvas. A window can change size, so the fit
// is made again whenever the pixel size changes.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

class ScreenFit : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainCamera;  // empty: the main camera, else the screen
    engine::Ref<engine::ui::CanvasScaler> can;   // empty: the scaler on this object

    void Start() override { FitToScreen(); }
    void LateUpdate() override;

    void FitToScreen();
    int GetDeviceId() const;

    // A side of 0 pixels gives class 0 without dividing by it.
    static int AspectClass(int width, int height);
    static float MatchWeight(int width, int height);
    static engine::ui::ScreenMatchMode MatchMode(int width, int height);

private:
    void PixelSize(int& width, int& height) const;
    engine::ui::CanvasScaler* Scaler() const;
    int fittedWidth_ = -1, fittedHeight_ = -1;
};

}  // namespace game
