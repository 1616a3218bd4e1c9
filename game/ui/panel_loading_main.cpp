#include "game/ui/panel_loading_main.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "game/core/scene_names.h"
#include "game/services/ads/app_open_ads.h"
#include "game/ui/spinners.h"

namespace game {

RB_COMPONENT(PanelLoadingMain) {
    f.Field("spinner", &PanelLoadingMain::spinner);
    f.Field("speed", &PanelLoadingMain::speed);
}

void PanelLoadingMain::Start() {
    // The first step must come before the scene change, which drops whatever is still pending.
    Invoke([this] { ActivateGame(); }, kActivateSeconds);
    Invoke([this] { LoadHome(); }, kHomeSeconds);
}

void PanelLoadingMain::Update() { TurnBy(spinner, -(static_cast<float>(speed) * engine::Time::deltaTime())); }

void PanelLoadingMain::ActivateGame() {
    if (AppOpenAds* appOpenAds = AppOpenAds::Instance.get()) appOpenAds->GameActive();
}

void PanelLoadingMain::LoadHome() {
    if (AppOpenAds* appOpenAds = AppOpenAds::Instance.get()) appOpenAds->ShowAdIfReady();
    world().LoadScene(kHomeScene);
}

}  // namespace game
