#pragma once
// The analytics settings of this build, read from data/services/analytics.json: the sign-up
// user property, the four remote-configuration defaults in their order, the file the stand-in
// remote-configuration service answers from, and the report file name.
#include <string>
#include <utility>
#include <vector>

#include "engine/services/remote_config.h"

namespace game {

struct AnalyticsSettings {
    std::string signUpMethod = "guest";
    std::vector<std::pair<std::string, engine::services::ConfigValue>> remoteConfigDefaults;
    std::string remoteConfigService;  // path, resolved against the data folder
    std::string reportFile = "service_reports.jsonl";

    static AnalyticsSettings& Current();
};

// Throws DataError naming the file and the field at fault.
AnalyticsSettings LoadAnalyticsSettings(const std::string& path, const std::string& dataDir);

}  // namespace game
