#pragma once
// The app-open advert: requested in advance, shown when the game comes to the front (at the
// end of start-up on the loading panel's request, and on every resume) while adverts are on and
// the root manager allows it. Starts the mediation client by itself; kept across scene loads.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class AppOpenAds : public Singleton<AppOpenAds> {
public:
    // Scene values. An empty key is taken from the advert settings.
    std::string MaxSdkKey;
    std::vector<engine::Ref<engine::GameObject>> obj;  // switched on by GameActive

    void Awake() override;
    void Start() override;

    void GameActive();
    void ShowAdIfReady();
    // The application was paused (true) or resumed (false); called by the application layer.
    void OnApplicationPause(bool paused) override;

private:
    void OnAppOpenSdkInitialized();
    void LoadAppOpen();
    bool registered_ = false;
};

}  // namespace game
