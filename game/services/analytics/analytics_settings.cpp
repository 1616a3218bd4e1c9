/*
 * Reads the analytics settings file into a fresh AnalyticsSettings value and holds the settings in
 * use for the run. Loading starts from the struct's defaults and returns its result without
 * touching Current, so the caller decides when it takes effect. A field of the wrong kind ends the
 * load with the path and field named.
 */
#include "game/services/analytics/analytics_settings.h"

#include "game/core/data_file.h"

namespace game {

namespace es = engine::services;

AnalyticsSettings& AnalyticsSettings::Current() {
    static AnalyticsSettings settings;
    return settings;
}

AnalyticsSettings LoadAnalyticsSettings(const std::string& path, const std::string& dataDir) {
    return ReadDataFile(path, [&](const nlohmann::json& j) {
        if (!j.is_object()) FailData(path, "", "must hold an object");
        AnalyticsSettings s;
        // A missing field keeps the default already in out, but one that is present and empty is
        // refused. An empty service below therefore means that the file names none.
        auto text = [&](const char* field, std::string& out) {
            if (!j.contains(field)) return;
            if (!j[field].is_string() || j[field].get<std::string>().empty())
                FailData(path, field, "must be a non-empty text");
            out = j[field].get<std::string>();
        };
        text("signUpMethod", s.signUpMethod);
        text("reportFile", s.reportFile);
        std::string service;
        text("remoteConfigService", service);
        if (!service.empty()) s.remoteConfigService = dataDir + "/services/" + service;

        const nlohmann::json& defaults = MemberOrNull(j, "remoteConfigDefaults");
        if (!defaults.is_null() && !defaults.is_array()) FailData(path, "remoteConfigDefaults", "must be a list");
        // A null list has size 0, so a file without defaults skips the loop.
        for (size_t i = 0; i < defaults.size(); ++i) {
            const std::string field = "remoteConfigDefaults[" + std::to_string(i) + "]";
            const nlohmann::json& e = defaults[i];
            if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || e["key"].get<std::string>().empty())
                FailData(path, field + ".key", "must be a non-empty text");
            if (!e.contains("value")) FailData(path, field + ".value", "missing");
            const nlohmann::json& v = e["value"];
            es::ConfigValue value;
            // The integer test must precede is_number, which accepts integers too: 3 is kept as
            // int64_t, 3.0 as double.
            if (v.is_boolean()) value = v.get<bool>();
            else if (v.is_number_integer()) value = v.get<int64_t>();
            else if (v.is_number()) value = v.get<double>();
            else if (v.is_string()) value = v.get<std::string>();
            else FailData(path, field + ".value", "must be a text, a number or true/false");
            s.remoteConfigDefaults.emplace_back(e["key"].get<std::string>(), std::move(value));
        }
        return s;
    });
}

}  // namespace game
