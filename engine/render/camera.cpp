/*
 * Converts between world units and frame pixels for a camera at its object's position, and picks
 * the main camera. Both conversions rest on VisibleHalfHeight: half the frame's height in pixels
 * spans that many world units, on both axes.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace engine {

RB_COMPONENT(Camera) {
    f.Field("orthographic", &Camera::orthographic);
    f.Field("orthographicSize", &Camera::orthographicSize, range::kPositive);
    f.Field("fieldOfView", &Camera::fieldOfView, range::Above(0, 180));
    f.Field("backgroundColor", &Camera::backgroundColor);
    f.Field("depth", &Camera::depth);
}

// Remembers the first enabled camera while looking for a tagged one; null when no camera is
// enabled.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Live()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / pixelHeight() : 1.0f; }

float Camera::VisibleHalfHeight(float distance) const {
    if (orthographic) return orthographicSize;
    // Dividing by 360 halves the angle and converts it to radians: 60 degrees at distance 10 gives
    // 10 * tan(30°), about 5.77. Points behind the camera count as distance 0.
    return std::max(0.0f, distance) * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}

Vec2 Camera::halfExtent() const {
    const float d = std::fabs(transform().position().z);
    const float h = VisibleHalfHeight(orthographic ? 0 : d);
    return {h * aspect(), h};
}

float Camera::unitsPerPixel() const {
    const int h = pixelHeight();
    return h > 0 ? 2 * halfExtent().y / h : 0.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 cam = transform().position();
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float half = VisibleHalfHeight(screen.z);
    // x is divided by half the height too, which keeps the scale uniform: in an 800 x 600 frame
    // with size 5, x = 800 gives 400 / 300 * 5, about 6.67 units right of the camera.
    const float ux = h > 0 ? (screen.x - w / 2) / (h / 2) : 0, uy = h > 0 ? (screen.y - h / 2) / (h / 2) : 0;
    return {cam.x + ux * half, cam.y + uy * half, cam.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 cam = transform().position();
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float distance = world.z - cam.z;
    const float half = VisibleHalfHeight(distance);
    // Nothing is visible at or behind a perspective camera, so the frame's centre stands in and
    // the division by zero is avoided.
    if (half <= 0) return {w / 2, h / 2, distance};
    return {w / 2 + (world.x - cam.x) / half * (h / 2), h / 2 + (world.y - cam.y) / half * (h / 2), distance};
}

}  // namespace engine
