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

int EndlessWaves::Units(int number) const {
    const std::vector<WaveEntry>* w = Wave(number);
    int n = 0;
    if (w)
        for (const WaveEntry& e : *w) n += e.unit ? 1 : 0;
    return n;
}

int EndlessWaves::Next(int current, int cycleFrom) const {
    if (count() == 0) return 0;
    // A counter at or past the last wave (or broken) starts the cycle again.
    if (current >= count() || current < 0) return std::min(cycleFrom, count());
    return current + 1;
}

const EndlessWaves* EndlessWaves::Current() { return g_current; }
void EndlessWaves::SetCurrent(const EndlessWaves* waves) { g_current = waves; }

}  // namespace game
