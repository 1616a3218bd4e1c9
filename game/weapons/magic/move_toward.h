#pragma once
// One step of a straight move (a position, or a scale seen as a vector): from `from` toward `to`
// by at most `maxStep` of straight-line distance, landing exactly on `to` when it is nearer.
#include "engine/core/math.h"

namespace game {

template <class V>
V MoveToward(V from, V to, float maxStep) {
    const V d = to - from;
    const float len = d.length();
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}

}  // namespace game
