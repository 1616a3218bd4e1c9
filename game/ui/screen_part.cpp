/*
 * Looks up a screen's object by path, logging a warning and returning null when the path finds
 * nothing.
 */
#include "game/ui/screen_part.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace game {

engine::GameObject* ScreenPart(engine::GameObject& screen, const std::string& path) {
    engine::Transform* t = screen.transform().Find(path);
    if (!t) engine::LogWarning(screen.name(), ": no object \"", path, "\"");
    return t ? &t->gameObject() : nullptr;
}

}  // namespace game
