#pragma once
// The two loading panels: a bar that fills over about `timeLoad` seconds at a speed drawn anew
// every frame, then asks for exactly one scene load. LoadingMatch leads into a match (the endless
// scene when that mode is chosen, else the gameplay scene); LoadingHome leads back home and
// turns a spinner while it fills.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class LoadingBar : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imgFill;
    float timeLoad = 3;  // progress seconds of a full bar

    static constexpr float kMinSpeed = 0.5f, kMaxSpeed = 2.0f;

    void Start() override;
    void Update() override;
    virtual void LoadScene() = 0;
    bool loadRequested() const { return loadRequested_; }
    float currentTime() const { return currentTime_; }

protected:
    virtual void Spin(float) {}
    void RequestLoad(const std::string& scene);

private:
    float currentTime_ = 0;
    float speed_ = 0;
    bool loadRequested_ = false;
};

class LoadingMatch : public LoadingBar {
public:
    // Reads the mode when the bar is full, not when the panel opens.
    void LoadScene() override;
};

class LoadingHome : public LoadingBar {
public:
    engine::Ref<engine::GameObject> spinner;
    static constexpr float kSpinDegreesPerSecond = -500;
    void LoadScene() override;

protected:
    void Spin(float dt) override;
};

}  // namespace game
