/*
 * Advances a fill bar by frame time multiplied by a random speed, and calls the panel's LoadScene
 * once the image reads full. The base class owns the progress and the one-request guard, while the
 * two panels supply the target scene and, for the way home, the spinner.
 */
#include "game/ui/loading_screens.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"

namespace game {

RB_COMPONENT(LoadingMatch) {
    f.Field<engine::Ref<engine::ui::Image>>("imgFill", &LoadingMatch::imgFill);
    f.Field<float>("timeLoad", &LoadingMatch::timeLoad);
}
RB_COMPONENT(LoadingHome) {
    f.Field<engine::Ref<engine::ui::Image>>("imgFill", &LoadingHome::imgFill);
    f.Field("spinner", &LoadingHome::spinner);
    f.Field<float>("timeLoad", &LoadingHome::timeLoad);
}

void LoadingBar::Start() { currentTime_ = 0; }

void LoadingBar::Update() {
    const float dt = engine::Time::deltaTime();
    Spin(dt);
    speed_ = world().random().Range(kMinSpeed, kMaxSpeed);
    if (currentTime_ < timeLoad) {
        // With timeLoad 3, a frame of 0.02 s at speed 1.5 adds 0.03 progress, which is 0.01 of the
        // bar.
        currentTime_ += dt * speed_;
        if (imgFill) imgFill->SetFillAmount(currentTime_ / timeLoad);
    }
    if (imgFill && imgFill->fillAmount >= 1.0f) LoadScene();
}

void LoadingBar::RequestLoad(const std::string& scene) {
    // The bar stays full until the new scene replaces it: one request is enough.
    if (loadRequested_) return;
    loadRequested_ = true;
    world().LoadScene(scene);
}

void LoadingMatch::LoadScene() {
    RootManager* root = RootManager::Instance.get();
    // Without a root manager the choice falls to the gameplay scene.
    RequestLoad(root && root->isEndless ? kEndlessScene : kGameplayScene);
}

void LoadingHome::LoadScene() { RequestLoad(kHomeScene); }

void LoadingHome::Spin(float dt) {
    if (!spinner) return;
    engine::Vec3 e = spinner->transform().localEulerAngles();
    spinner->transform().SetLocalRotation(e.z + kSpinDegreesPerSecond * dt);
}

}  // namespace game
