#pragma once
// The play script of the benchmarks' battle: fighters of mixed skins tapped onto both halves of
// the free-play field `perSide` times, the ranged tab opened and a gun dropped beside every
// fighter, then the battle button. `battleAt` receives the simulated time of that press.
#include <nlohmann/json.hpp>

namespace bench {

nlohmann::json BattleScript(int perSide, double& battleAt);

}  // namespace bench
