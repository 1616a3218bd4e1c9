#pragma once
// Game time. Inside physics steps and contact steps deltaTime() is the fixed step.
#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;           // scaled game time of the current frame
    double fixedTime = 0;      // game time of the last physics step
    double unscaledTime = 0;
    float deltaTime = 0;       // scaled duration of the current frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    int maxFixedStepsPerFrame = 8;  // a slow frame drops time instead of spiralling
    bool inFixedStep = false;
    uint64_t frameCount = 0;
};

// Reads of the current world's clock, for component code.
namespace Time {
float deltaTime();
double time();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);
uint64_t frameCount();
}  // namespace Time

}  // namespace engine
