#include "engine/core/component_registry.h"

#include <stdexcept>

#include "engine/core/component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(ComponentType type) {
    if (types_.count(type.name)) throw std::logic_error("component type registered twice: " + type.name);
    std::string name = type.name;
    types_.emplace(std::move(name), std::move(type));
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    const ComponentType* t = Find(name);
    if (!t) return nullptr;
    auto c = t->create();
    return c;
}

}  // namespace engine
