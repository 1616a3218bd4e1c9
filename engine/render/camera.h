#pragma once
// A camera looking down the world's +z axis from its object's position. Screen points are in
// pixels with (0, 0) at the bottom-left of the frame, y up; a screen point's z is the distance
// in front of the camera. Orthographic: `orthographicSize` is half the visible height in world
// units. Perspective cameras only keep a field of view for code that adjusts it; the world is
// drawn through them as through an orthographic camera that shows the plane z = 0 alike.
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/live_list.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component, public LiveList<Camera> {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;  // degrees, vertical
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    float depth = 0;  // kept for scenes that set it; the main camera is the one drawn

    // The camera tagged "MainCamera" (the first enabled one), else the first enabled camera.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3{screen, 0}).xy(); }
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreenPoint(Vec3{world, 0}).xy(); }
    // World units per screen pixel at the plane z = 0.
    float unitsPerPixel() const;
    // Half the visible size in world units at the plane z = 0.
    Vec2 halfExtent() const;

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }

private:
    float VisibleHalfHeight(float distance) const;
};

}  // namespace engine
