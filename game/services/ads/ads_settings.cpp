#include "game/services/ads/ads_settings.h"

#include "game/core/data_file.h"

namespace game {

namespace es = engine::services;

namespace {

// Walks a dotted field name one object at a time. For "units.banner" the dot is at 5, so the first
// part is "units" and start becomes 6; no further dot is found, so "banner" is the last part and
// the loop ends.
std::string RequiredText(const nlohmann::json& j, const std::string& path, const std::string& field) {
    const nlohmann::json* at = &j;
    size_t start = 0;
    while (true) {
        size_t dot = field.find('.', start);
        std::string part = field.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The check has to come first, since operator[] on a const JSON object is undefined for a
        // missing key.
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
    // Must precede the value() calls below, which throw on anything but an object.
    if (!j.is_object()) FailData(path, field, "must be an object");
    // A stand-in answer comes within minutes; a paid impression earns little.
    auto number = [&](const char* key, auto& out, const engine::NumberRange& r) {
        // An absent key leaves the default in place. The number type is taken from the field being
        // filled, so the field's declaration decides it.
        if (j.contains(key)) out = ReadDataNumber<std::decay_t<decltype(out)>>(j[key], r, path, field + "." + key);
    };
    s.fills = j.value("fills", s.fills);
    number("loadSeconds", s.loadSeconds, engine::range::Duration(600));
    number("watchSeconds", s.watchSeconds, engine::range::Duration(600));
    s.watchToEnd = j.value("watchToEnd", s.watchToEnd);
    number("revenue", s.revenue, engine::range::Between(0, 1000));
    s.network = j.value("network", s.network);
    return s;
}

}  // namespace

AdsSettings& AdsSettings::Current() {
    // Until the start-up fills this object, its texts are empty and overlayCloseSeconds is 5.
    static AdsSettings settings;
    return settings;
}

AdsSettings LoadAdsSettings(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& j) {
        if (!j.is_object()) FailData(path, "", "must hold an object");
        AdsSettings s;
        s.sdkKey = RequiredText(j, path, "sdkKey");
        s.bannerUnit = RequiredText(j, path, "units.banner");
        s.interstitialUnit = RequiredText(j, path, "units.interstitial");
        s.rewardedUnit = RequiredText(j, path, "units.rewarded");
        s.appOpenUnit = RequiredText(j, path, "units.appOpen");
        s.attributionSource = RequiredText(j, path, "attribution.source");
        s.currency = RequiredText(j, path, "attribution.currency");
        if (j.contains("overlayCloseSeconds"))
            s.overlayCloseSeconds = ReadDataNumber<float>(j["overlayCloseSeconds"], engine::range::Duration(600), path,
                                                          "overlayCloseSeconds");
        const std::pair<const char*, es::AdFormat> formats[] = {{"banner", es::AdFormat::Banner},
                                                                {"interstitial", es::AdFormat::Interstitial},
                                                                {"rewarded", es::AdFormat::Rewarded},
                                                                {"appOpen", es::AdFormat::AppOpen}};
        const nlohmann::json& standIn = MemberOrNull(j, "standIn");
        // Each format gets an entry even when standIn is absent, because contains is false on
        // anything but an object and a default script is stored instead.
        for (const auto& [name, format] : formats)
            s.standIn[format] = standIn.contains(name) ? ReadScript(standIn[name], path, std::string("standIn.") + name)
                                                       : es::AdScript{};
        return s;
    });
}

}  // namespace game
