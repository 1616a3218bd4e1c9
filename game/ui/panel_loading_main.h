#pragma once
// The start-up scene's loading panel: spins its picture while the game starts, has the app-open
// advert manager switch on its listed objects 3 s after the panel first runs, and at 5 s lets
// the app-open advert show (when allowed and ready) and asks for the home scene in the same
// step, without waiting for the advert.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class PanelLoadingMain : public engine::Component {
public:
    static constexpr float kActivateSeconds = 3.0f;
    static constexpr float kHomeSeconds = 5.0f;

    engine::Ref<engine::ui::Image> spinner;  // the spinning picture
    int speed = 0;                        // degrees per second, clockwise

    void Start() override;
    void Update() override;

private:
    void ActivateGame();
    void LoadHome();
};

}  // namespace game
