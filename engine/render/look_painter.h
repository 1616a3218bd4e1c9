#pragma once
// A component that paints its object's look itself when it wakes: cuts an atlas into the
// parts' sprites, lays repeated art out from a few designer values. A picture of its template
// (template_look.h) is taken from a copy that never wakes and asks it to paint that copy, so
// the picture shows what the field shows. Painting must touch nothing but the copy.
namespace engine {

class LookPainter {
public:
    virtual ~LookPainter() = default;
    virtual void PaintLook() = 0;
};

}  // namespace engine
