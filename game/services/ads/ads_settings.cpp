#include "game/services/ads/ads_settings.h"

#include "game/core/data_file.h"

namespace game {

namespace es = engine::services;

namespace {

std::string RequiredText(const nlohmann::json& j, const std::string& path, const std::string& field) {
    const nlohmann::json* at = &j;
    size_t start = 0;
    while (true) {
        size_t dot = field.find('.', start);
        std::string part = field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at->is_object() || !at->contains(part)) FailData(path, field, "missing");
        at = &(*at)[part];
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (!at->is_string() || at->get<std::string>().empty()) FailData(path, field, "must be a non-empty text");
    return at->get<std::string>();
}

es::AdScript ReadScript(const nlohmann::json& j, const std::string& path, const std::string& field) {
    es::AdScript s;
    if (!j.is_object()) FailData(path, field, "must be an object");
    try {
        s.fills = j.value("fills", s.fills);
        s.loadSeconds = j.value("loadSeconds", s.loadSeconds);
        s.watchSeconds = j.value("watchSeconds", s.watchSeconds);
        s.watchToEnd = j.value("watchToEnd", s.watchToEnd);
        s.revenue = j.value("revenue", s.revenue);
        s.network = j.value("network", s.network);
    } catch (const nlohmann::json::exception&) {
        FailData(path, field, "has a value of the wrong type");
    }
    if (s.loadSeconds < 0 || s.watchSeconds < 0) FailData(path, field, "times must be zero or more seconds");
    if (!(s.revenue >= 0)) FailData(path, field + ".revenue", "must be zero or more");
    return s;
}

}  // namespace

AdsSettings& AdsSettings::Current() {
    static AdsSettings settings;
    return settings;
}

AdsSettings LoadAdsSettings(const std::string& path) {
    nlohmann::json j = ReadJsonFile(path);
    if (!j.is_object()) FailData(path, "", "must hold an object");
    AdsSettings s;
    s.sdkKey = RequiredText(j, path, "sdkKey");
    s.bannerUnit = RequiredText(j, path, "units.banner");
    s.interstitialUnit = RequiredText(j, path, "units.interstitial");
    s.rewardedUnit = RequiredText(j, path, "units.rewarded");
    s.appOpenUnit = RequiredText(j, path, "units.appOpen");
    s.attributionSource = RequiredText(j, path, "attribution.source");
    s.currency = RequiredText(j, path, "attribution.currency");
    if (j.contains("overlayCloseSeconds")) {
        if (!j["overlayCloseSeconds"].is_number() || j["overlayCloseSeconds"].get<float>() < 0)
            FailData(path, "overlayCloseSeconds", "must be zero or more seconds");
        s.overlayCloseSeconds = j["overlayCloseSeconds"].get<float>();
    }
    const std::pair<const char*, es::AdFormat> formats[] = {{"banner", es::AdFormat::Banner},
                                                            {"interstitial", es::AdFormat::Interstitial},
                                                            {"rewarded", es::AdFormat::Rewarded},
                                                            {"appOpen", es::AdFormat::AppOpen}};
    const nlohmann::json standIn = j.value("standIn", nlohmann::json::object());
    for (const auto& [name, format] : formats)
        s.standIn[format] = standIn.contains(name) ? ReadScript(standIn[name], path, std::string("standIn.") + name)
                                                   : es::AdScript{};
    return s;
}

}  // namespace game
