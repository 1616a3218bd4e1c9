#pragma once
// The services of a run: settings from data/services and the stand-in clients (reports and the
// notification plan kept in the user's data folder, beside the preferences file in use). The managers come with the start scene
// (data/templates/services.json).
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Loads the service settings and makes this run's clients current; a shown advert follows its
// script (headless). Throws DataError naming the file and field of a bad setting.
void SetUpServices(const std::string& dataDir);

// For a run with a window, after SetUpServices: a shown advert is our full-screen overlay,
// closed by the player, instead of its script.
void ShowAdvertsOnScreen(engine::World& world);

// Where the planned notifications are kept, and one line per notification still to come
// (soonest first), or a line saying there are none.
std::string PlannedNotificationsFile();
std::vector<std::string> ListPlannedNotifications();

}  // namespace game
