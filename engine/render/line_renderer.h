#pragma once
// A line through a few points (two for beams and aim lines) with a width and a colour that may
// change from start to end. Points are world positions, or local ones with useWorldSpace false.
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions{Vec3{}, Vec3{}};
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n);
    // Index past the end is ignored.
    void SetPosition(int index, Vec3 p);
    Vec3 GetPosition(int index) const;
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(const Color& c) { startColor = endColor = c; }

    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
