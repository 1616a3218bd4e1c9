#pragma once
// A system plugged into the frame loop (physics, drawing, sound): the world calls it at fixed
// places of each frame.
namespace engine {

class GameObject;
class Component;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // After every component's FixedUpdate of one physics step.
    virtual void FixedStep(float /*dt*/) {}
    // After the late steps, once per frame.
    virtual void Render() {}
    // Just before a component is freed at the end of a frame.
    virtual void ComponentDestroyed(Component&) {}
};

}  // namespace engine
