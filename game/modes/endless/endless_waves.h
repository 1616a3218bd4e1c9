#pragma once
// The endless waves (data/modes/endless/waves.json): waves 1 to N in the red side's line-up
// format the campaign levels use, each an ordered list of equipment entries, then unit entries,
// every entry a right-side template at one of the right spawn points.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace game {

struct WaveEntry {
    std::string templateName;
    int point = 0;
    bool unit = false;  // registered on the right side of the board
};

class EndlessWaves {
public:
    // Reads and checks every wave: templates known, point indices below `pointCount`. Throws
    // DataError naming the file, the wave and the group at fault.
    static EndlessWaves Load(const std::string& path, const std::function<bool(const std::string&)>& templateExists,
                             int pointCount);
    static EndlessWaves FromWaves(std::vector<std::vector<WaveEntry>> waves);

    int count() const { return static_cast<int>(waves_.size()); }
    // Wave `number` (1-based); null outside 1..count.
    const std::vector<WaveEntry>* Wave(int number) const;
    int Units(int number) const;
    // The wave after `current` (0 after a reset): one more, or `cycleFrom` after the last.
    int Next(int current, int cycleFrom) const;

    static const EndlessWaves* Current();
    static void SetCurrent(const EndlessWaves* waves);

private:
    std::vector<std::vector<WaveEntry>> waves_;
};

}  // namespace game
