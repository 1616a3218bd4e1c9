#pragma once
// Frames the match's field for the window's shape: the camera shows the field's whole `width`
// across (wider where an object of `keepInView` needs it), puts the ground line `gap` pixels above
// the top of `drawer` (the screen's bottom without one) and keeps at least `height` of the world
// above the ground in view (the top of each `keepInView` object too); a screen taller than that
// shows more sky. The field is framed again when the screen or the drawer's top moves, so the
// player's own pan and zoom hold until then; while the drawer is hidden the framing stays.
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
    float width = 56;                        // world units
    float height = 22;                       // world units above the ground
    float ground = 0;                        // the ground line's world height
    float gap = 6;                           // pixels between the drawer and the ground line
    float margin = 1;                        // world units kept around each `keepInView` object
    std::vector<engine::Ref<engine::GameObject>> keepInView;

    void LateUpdate() override;

    // The world rectangle that must show, and where the camera then looks and how far, for a
    // screen of that size with the ground line `groundPixels` above its bottom.
    struct View {
        engine::Vec2 centre;
        float orthographicSize = 0;
    };
    static View Fit(engine::Vec2 lo, engine::Vec2 hi, float groundPixels, int screenWidth, int screenHeight);
    // The world rectangle to show: the field's width and height with the `keepInView` objects.
    void Wanted(engine::Vec2& lo, engine::Vec2& hi) const;
    // Pixels from the screen's bottom to the drawer's top; empty while it is hidden.
    bool DrawerTop(float& pixels) const;

private:
    int framedWidth_ = -1, framedHeight_ = -1;
    float framedTop_ = -1;
};

}  // namespace game
