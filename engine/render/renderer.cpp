/*
 * Keeps one process-wide list of enabled renderers; registered_ makes repeated enable or disable
 * calls do nothing, and the destructor removes a renderer that is still listed.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

const std::vector<Renderer*>& Renderer::Enabled() { return Registry(); }

void Renderer::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

Renderer::~Renderer() { Renderer::OnDisable(); }

}  // namespace engine
