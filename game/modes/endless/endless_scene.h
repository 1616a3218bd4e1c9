#pragma once
// The endless scene: the match scene of free play (field, board, in-match bar and popups) with
// the endless field (manager, towers, probes) and the endless screen over it, the drawer's
// buttons turned into the shop's (one per shop row, named after its operation; buttons of
// items the shop does not sell are hidden), and the reset button's endless reset.
#include <string>

namespace engine {
class World;
}

namespace game {

// Loads data/modes/endless/{settings,shop,waves}.json (throws DataError naming the file and
// the field), registers the scene under kEndlessScene and opens the home screen's endless tab.
// Call after the templates, the data tables and the match scene are set up.
void RegisterEndlessScene(engine::World& world, const std::string& dataDir);

void BuildEndlessScene(engine::World& world);

// The reset button in endless mode: the whole match again (towers, waves, reinforcement tiers
// and their labels, wallet).
void ResetEndlessMatch();

}  // namespace game
