// The shipped service settings load, and the start-up's clients keep their files beside the
// preferences in use.
#include "game/services/service_setup.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/services/analytics_client.h"
#include "engine/services/mediation_client.h"
#include "engine/storage/preferences.h"
#include "game/core/data_file.h"
#include "game/services/ads/ads_settings.h"
#include "game/services/analytics/analytics_settings.h"
#include "game/services/analytics/notification_data.h"
#include "support/temp_folder.h"

namespace {

TEST(ServiceSetup, ShippedSettingsLoadAndReportsGoBesideThePreferences) {
    TempFolder dir;
    // The preferences must be current before SetUpServices runs: the report file and the planned
    // notifications are expected in the folder of this prefs.json.
    engine::Preferences prefs(dir.File("prefs.json"));
    engine::Preferences::SetCurrent(&prefs);
    game::SetUpServices(RB_DATA_DIR);
    const game::AdsSettings& ads = game::AdsSettings::Current();
    EXPECT_FALSE(ads.sdkKey.empty());
    EXPECT_NE(ads.interstitialUnit, ads.rewardedUnit);
    EXPECT_EQ(game::AnalyticsSettings::Current().remoteConfigDefaults.size(), 4u);
    ASSERT_NE(game::NotificationData::Loaded(), nullptr);
    EXPECT_EQ(engine::services::MediationClient::Current().Script(engine::services::AdFormat::Rewarded).watchSeconds,
              ads.standIn.at(engine::services::AdFormat::Rewarded).watchSeconds);
    // The report file is read straight after this call, with no frame or flush between, so the
    // line has to be on disk by the time LogEvent returns.
    engine::services::AnalyticsClient::Current().LogEvent("probe");
    EXPECT_EQ(ReadJsonLines(dir.File(game::AnalyticsSettings::Current().reportFile)).back()["name"], "probe");
    EXPECT_EQ(game::PlannedNotificationsFile(), dir.File("notifications.json"));
    // The current preferences are a raw pointer to a local object, so it is cleared before that
    // object goes out of scope.
    engine::Preferences::SetCurrent(nullptr);
}

TEST(ServiceSetup, BadAdvertSettingNamesFileAndField) {
    TempFolder dir;
    const std::string file = dir.File("ads.json");
    // The empty interstitial unit is the only empty value, so the error can be tied to that one
    // field.
    WriteText(file, R"({"sdkKey": "k", "units": {"banner": "b", "interstitial": "", "rewarded": "r", "appOpen": "a"},
                        "attribution": {"source": "s", "currency": "c"}})");
    try {
        game::LoadAdsSettings(file);
        FAIL() << "accepted an empty unit";
    } catch (const game::DataError& e) {
        EXPECT_NE(std::string(e.what()).find(file + ": units.interstitial"), std::string::npos) << e.what();
        // The search is for the letter with its quotes, since a bare k may well occur in the path
        // or the wording.
        EXPECT_EQ(std::string(e.what()).find("\"k\""), std::string::npos) << "the key is not repeated";
    }
}

}  // namespace
