#include "bench/battle/battle_script.h"

#include <iterator>
#include <string>

namespace bench {

namespace {

constexpr double kEventGap = 0.1;  // between two presses of the script
constexpr float kFirstX = 3.5f;    // from the middle to each side's first fighter
constexpr float kSpacing = 1.6f;   // between the fighters of a side
const char* const kFighters[] = {"Fighter_Human", "Fighter_Robot", "Fighter_Bamboo", "Fighter_Skeleton"};
const char* const kGuns[] = {"Ranged_Pistol",  "Ranged_Rifle", "Ranged_MachineGun", "Ranged_Handgun",
                             "Ranged_Shotgun", "Ranged_LightMachineGun",  "Ranged_Revolver"};

}  // namespace

nlohmann::json BattleScript(int perSide, double& battleAt) {
    nlohmann::json events = nlohmann::json::array();
    double t = 0.3;
    auto add = [&](nlohmann::json e) {
        e["at"] = t;
        events.push_back(std::move(e));
        t += kEventGap;
    };
    // Picks an item on the bar, then taps it onto the field at every x of `xs`.
    auto place = [&](auto itemOf, float y) {
        for (float side : {-1.0f, 1.0f}) {
            std::string chosen;
            for (int k = 0; k < perSide; ++k) {
                const std::string item = itemOf(k, side > 0);
                if (item != chosen) add({{"select", item}});
                chosen = item;
                add({{"tapField", {side * (kFirstX + kSpacing * static_cast<float>(k)), y}}});
            }
        }
    };
    place([](int k, bool right) { return kFighters[(k + (right ? 1 : 0)) % 4]; }, 6);
    add({{"press", "Tab2"}});
    place([](int k, bool) { return kGuns[k % std::size(kGuns)]; }, 3);
    t += 1.0;  // the guns land and are picked up
    battleAt = t;
    add({{"press", "BattleButton"}});
    return {{"tutorialDone", true}, {"events", events}};
}

}  // namespace bench
