#pragma once
// The one manager that lives for the whole run: created with the first scene, kept across scene
// loads, it carries the mode chosen on the home screen and the advert and notification build
// switches. A copy met in a later scene removes itself, so the first one's flags survive.
#include <string>

#include "game/core/singleton.h"

namespace game {

class RootManager : public Singleton<RootManager> {
public:
    // Scene values.
    bool isShowAds = true;       // adverts enabled; off: every advert request returns at once
    bool isCapInter = true;      // an interstitial may be shown now (the cap closes it)
    bool isAppOpenAdAllowed = true;       // an app-open advert may be shown now
    bool isTestNotification = false;  // schedule a test notification at start
    std::string version = "0.1";
    // Mode: free play when both are false; the home screen never sets both.
    bool isCampaigns = false;
    bool isEndless = false;
    bool InNewVersion = false;

    void Awake() override { AwakePersistent(); }
    void Start() override;

    // Returns the player's progress to zero; settings and the endless wallet stay.
    void ResetData();
    // Stores an integer under the root manager's own extra text.
    void SetData(const std::string& name, int value);

    static constexpr const char* kVersionStrip = "-release";
    static constexpr const char* kExtra = "root";
};

}  // namespace game
