#include "game/ui/panel_loading_main.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "game/core/scene_names.h"
#include "game/services/ads/max_aoa.h"
#include "game/ui/spinners.h"

namespace game {

RB_COMPONENT(PanelLoadingMain) {
    f.Field("load", &PanelLoadingMain::load);
    f.Field("speed", &PanelLoadingMain::speed);
}

void PanelLoadingMain::Start() {
    // The first step must come before the scene change, which drops whatever is still pending.
    Invoke([this] { ActivateGame(); }, kActivateSeconds);
    Invoke([this] { LoadHome(); }, kHomeSeconds);
}

void PanelLoadingMain::Update() { TurnBy(load, -(static_cast<float>(speed) * engine::Time::deltaTime())); }

void PanelLoadingMain::ActivateGame() {
    if (MaxAOA* aoa = MaxAOA::Instance.get()) aoa->GameActive();
}

void PanelLoadingMain::LoadHome() {
    if (MaxAOA* aoa = MaxAOA::Instance.get()) aoa->ShowAdIfReady();
    world().LoadScene(kHomeScene);
}

}  // namespace game
