/*
 * Stores the waves, hands them out by 1-based number and works out which one follows. Load reads
 * each wave as a spawn list, has it checked against the templates and the point count, and
 * flattens it into WaveEntry values for FromWaves, which checks nothing itself. The current set is
 * a borrowed pointer that SetCurrent replaces and Load leaves alone.
 */
#include "game/modes/endless/endless_waves.h"

namespace game {

namespace {
const EndlessWaves* g_current = nullptr;
}

EndlessWaves EndlessWaves::FromWaves(std::vector<std::vector<WaveEntry>> waves) {
    EndlessWaves w;
    w.waves_ = std::move(waves);
    return w;
}

const std::vector<WaveEntry>* EndlessWaves::Wave(int number) const {
    if (number < 1 || number > count()) return nullptr;
    return &waves_[static_cast<size_t>(number - 1)];
}

// Equipment entries are not counted, and a number without a wave gives 0.
int EndlessWaves::Units(int number) const {
    const std::vector<WaveEntry>* w = Wave(number);
    int n = 0;
    if (w)
        for (const WaveEntry& e : *w) n += e.unit ? 1 : 0;
    return n;
}

// With 10 waves and cycleFrom 2, 0 gives 1, 9 gives 10, and both 10 and -1 give 2. A result of 0
// means there are no waves at all.
int EndlessWaves::Next(int current, int cycleFrom) const {
    if (count() == 0) return 0;
    // A counter at or past the last wave (or broken) starts the cycle again.
    if (current >= count() || current < 0) return std::min(cycleFrom, count());
    return current + 1;
}

const EndlessWaves* EndlessWaves::Current() { return g_current; }
void EndlessWaves::SetCurrent(const EndlessWaves* waves) { g_current = waves; }

}  // namespace game

#include "game/core/data_file.h"
#include "game/modes/spawn_entries.h"

namespace game {

EndlessWaves EndlessWaves::Load(const std::string& path, const std::function<bool(const std::string&)>& templateExists,
                                int pointCount) {
    return ReadDataFile(path, [&](const nlohmann::json& doc) {
        CheckKeys(doc, {"waves"}, path, "");
        const nlohmann::json& list = MemberOrNull(doc, "waves");
        if (!list.is_array() || list.empty()) FailData(path, "waves", "expected a list of waves");
        std::vector<std::vector<WaveEntry>> waves;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "waves[" + std::to_string(i) + "]";
            CheckKeys(list[i], {"equipment", "units"}, path, where);
            const SpawnList lineUp = ReadSpawnList(list[i], path, where);
            // Every point index is checked here, once, so the wave step never reads past the points.
            CheckSpawnList(lineUp, templateExists, pointCount, path, where);
            std::vector<WaveEntry> wave;
            // Equipment goes in ahead of the units, and the last member is all that tells them
            // apart once merged; Units counts by it.
            for (const SpawnEntry& e : lineUp.equipment) wave.push_back({e.templateName, e.point, false});
            for (const SpawnEntry& e : lineUp.units) wave.push_back({e.templateName, e.point, true});
            waves.push_back(std::move(wave));
        }
        return FromWaves(std::move(waves));
    });
}

}  // namespace game
