/*
 * Prepares the version text and the new-version flag at start, and offers a progress reset and a
 * raw integer write to the store.
 */
#include "game/core/root_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/platform.h"
#include "game/core/player_data.h"
#include "game/core/storage_utility.h"

namespace game {

RB_COMPONENT(RootManager) {
    f.Field("isShowAds", &RootManager::isShowAds);
    f.Field("isCapInter", &RootManager::isCapInter);
    f.Field("isAppOpenAdAllowed", &RootManager::isAppOpenAdAllowed);
    f.Field("isTestNotification", &RootManager::isTestNotification);
}

void RootManager::Start() {
    std::string v = engine::Platform::Current().version;
    const std::string strip = kVersionStrip;
    // Removes every occurrence, so "1.2-release" becomes "1.2". The search resumes at the cut,
    // where the following text has moved up.
    for (size_t at = v.find(strip); at != std::string::npos; at = v.find(strip, at)) v.erase(at, strip.size());
    version = v;
    InNewVersion = StorageUtility::GetBool(StorageUtility::KEY_NEWVERSION, false, kExtra);
}

// Goes through PlayerData's setters because SetData would write under "root" instead of "player".
void RootManager::ResetData() {
    PlayerData::SetProgressReserve(0);
    PlayerData::SetCoins(0);
    PlayerData::SetTutorialDone(0);
    PlayerData::SetCurrentLevel(0);
    PlayerData::SetUnlockedLevel(0);
}

void RootManager::SetData(const std::string& name, int value) { StorageUtility::SetInt(name, value, kExtra); }

}  // namespace game
