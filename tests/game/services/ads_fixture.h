#pragma once
// The advert manager on its scene object, with its two overlays, over the service fixture.
#include "engine/core/game_object.h"
#include "game/services/ads/ads_manager.h"
#include "services_fixture.h"

struct AdsFixture : ServicesFixture {
    game::AdsManager* ads = nullptr;
    engine::GameObject* loading = nullptr;
    engine::GameObject* resume = nullptr;

    // Creates the manager; `settle` runs until the client is up and the first adverts loaded.
    void StartAds(bool settle = true) {
        engine::GameObject& obj = world.CreateObject("AdsManager");
        loading = &world.CreateObject("LoadingAds", &obj.transform());
        resume = &world.CreateObject("LoadAdResumeApp", &obj.transform());
        loading->SetActive(false);
        resume->SetActive(false);
        ads = obj.AddComponent<game::AdsManager>();
        ads->_loadingAds = loading;
        ads->loadAd_ResumeApp = resume;
        if (settle) Run(1.0f);
    }
    void LoadRewarded() {
        ads->LoadRewardedAd();
        Run(mediation.Script(es::AdFormat::Rewarded).loadSeconds + 0.05f);
    }
};
