/*
 * Keeps the process-wide list of screen layers in the order they registered; registered_ prevents
 * a double entry, and the destructor takes out a layer still listed, so no dangling pointer stays
 * behind.
 */
#include "engine/render/screen_layer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<ScreenLayer*>& Registry() {
    static std::vector<ScreenLayer*> all;
    return all;
}
}  // namespace

ScreenLayer::~ScreenLayer() { UnregisterScreenLayer(); }

const std::vector<ScreenLayer*>& ScreenLayer::Enabled() { return Registry(); }

void ScreenLayer::RegisterScreenLayer() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void ScreenLayer::UnregisterScreenLayer() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

}  // namespace engine
