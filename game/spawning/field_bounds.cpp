/*
 * Copies one rectangle into every camera controller found at Start and switches their clamping on.
 * The copy is made once, so later changes to these fields, or controllers added afterwards, are
 * not picked up.
 */
#include "game/spawning/field_bounds.h"

#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "game/spawning/camera_controller.h"

namespace game {

RB_COMPONENT(FieldBounds) {
    f.Field("minX", &FieldBounds::minX, engine::range::kPosition);
    f.Field("maxX", &FieldBounds::maxX, engine::range::kPosition);
    f.Field("minY", &FieldBounds::minY, engine::range::kPosition);
    f.Field("maxY", &FieldBounds::maxY, engine::range::kPosition);
}

void FieldBounds::Start() {
    for (CameraController* c : world().FindObjectsOfType<CameraController>()) {
        c->useBounds = true;
        c->boundMinX = minX;
        c->boundMaxX = maxX;
        c->boundMinY = minY;
        c->boundMaxY = maxY;
    }
}

}  // namespace game
