#pragma once
// The designer fields every renderer shares, for the registration of each renderer type.
#include <string>

#include "engine/core/component_registry.h"
#include "engine/render/renderer.h"

namespace engine {

template <class R>
void DescribeRendererFields(ComponentFields<R>& f) {
    f.Field("sortingLayer", static_cast<std::string R::*>(&Renderer::sortingLayer));
    f.Field("sortingOrder", static_cast<int R::*>(&Renderer::sortingOrder));
}

}  // namespace engine
