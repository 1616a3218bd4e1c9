#pragma once
// A play script in the game's own terms, fed through the engine's scripted input: besides the
// engine's pointer, key and wheel events (screen pixels), an event may press a control of the
// in-match screen by its object's name (an item button by its handler, "Tab2", "BattleButton",
// "ResetButton", ...), select an item (its button is pressed only when the item is not already
// the selection) or tap the field at a world point. Positions are looked up when the event is
// due, so they follow the layout and the camera of that moment. An item or shop operation may be
// named by an old name of the alias table (data/tables/item_aliases.json); a select of a name that
// is neither stops the script when it is read.
//   { "tutorialDone": true,
//     "events": [ { "at": 0.5, "select": "Fighter_Robot" },
//                 { "at": 1.0, "tapField": [-12, 6] },
//                 { "at": 4.0, "press": "BattleButton" } ] }
// Optional "start": "match" (the default: the script opens on the match field, in free play),
// "home" (it opens on the home screen, so a mode and a campaign level are chosen through the
// real tabs and level buttons and the match loads through the play button) or "endless" (it
// opens on the endless scene itself).
// Optional "hold" (seconds, default 0.05). Field points lie within kFieldBound units of the
// world's origin. "tutorialDone" stores the first-run tutorial as
// finished when the script is read (before the scene's first frame), as a finished tutorial
// would, so a scripted match is not held to the tutorial's steps.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/scripted_input.h"

namespace game {

class PlayScript : public engine::ScriptedInput {
public:
    using engine::ScriptedInput::ScriptedInput;

    static constexpr double kFieldBound = 1000;

    enum class Start { Match, Home, Endless };
    // Where the script's run begins; read with the script.
    Start start = Start::Match;

    // Reads a script file; throws std::runtime_error naming the file and the event at fault.
    void LoadPlayFile(const std::string& path);
    void LoadPlay(const nlohmann::json& script, const std::string& where = "script");

    // Where a press of a named control lands: the centre of the first active object of that
    // name that has a rectangle on screen. False when there is none.
    static bool ControlPoint(const std::string& name, engine::Vec2& out);
    // Whether the item of a handler is the game manager's selection now.
    static bool Selected(const std::string& handler);
    // A world point on the screen through the main camera. False without a camera.
    static bool FieldPoint(engine::Vec2 world, engine::Vec2& out);

protected:
    void ReadEvent(const nlohmann::json& e, double time, double hold, const std::string& at) override;
};

}  // namespace game
