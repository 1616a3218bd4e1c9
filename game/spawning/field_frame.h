#pragma once
// Frames the match's field for the window's shape, with the ground line `gap` pixels above the top
// of `drawer` (the screen's bottom without one). The field is `width` across (every place a fighter
// can stand) and `height` above the ground (as high as one can be placed or thrown). A window at
// least as wide as tall holds the whole field, so no fighter ever stands outside it. A window
// taller than wide fills the space above the drawer with the field's band from the ground up, as
// a phone held upright shows a fight, and the field across stays in reach of the player's pan.
// Either way the objects of `keepInView` (the endless towers) show whole. The field is framed
// again when the screen or the drawer's top moves, so the player's own pan and zoom hold until
// then; while the drawer is hidden the framing stays.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace game {

class FieldFrame : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;         // the main camera when unset
    engine::Ref<engine::GameObject> drawer;  // a user-interface rectangle along the bottom
    float width = 100;                       // world units, centred on x = 0
    float height = 32;                       // world units above the ground
    float ground = 0;                        // the ground line's world height
    float gap = 6;                           // pixels between the drawer and the ground line
    float margin = 1;                        // world units kept around each `keepInView` object
    std::vector<engine::Ref<engine::GameObject>> keepInView;

    void LateUpdate() override;

    // Where the camera looks and how far to show the world rectangle lo..hi on a screen of that
    // size with the ground line `groundPixels` above its bottom: as many pixels a unit as both
    // the width and the height above the ground allow, the rectangle centred across.
    struct View {
        engine::Vec2 centre;
        float orthographicSize = 0;
    };
    static View Fit(engine::Vec2 lo, engine::Vec2 hi, float groundPixels, int screenWidth, int screenHeight);
    // The world rectangle to show on a screen of that shape: the field, or in a tall one its band
    // above the ground (no width of its own), with the `keepInView` objects.
    void Wanted(bool tall, engine::Vec2& lo, engine::Vec2& hi) const;
    static bool Tall(int screenWidth, int screenHeight) { return screenHeight > screenWidth; }
    // Pixels from the screen's bottom to the drawer's top; empty while it is hidden.
    bool DrawerTop(float& pixels) const;

private:
    int framedWidth_ = -1, framedHeight_ = -1;
    float framedTop_ = -1;
};

}  // namespace game
