/*
 * Instantiates the effect only when its reference resolves to a template, and has the world remove
 * it after `seconds`; the drop sound plays either way.
 */
#include "game/spawning/spawn_effect.h"

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/audio_manager.h"

namespace game {

void ShowSpawnEffect(engine::World& world, const engine::TemplateRef& effect, engine::Vec3 position, float seconds) {
    if (const engine::Template* fx = effect.get()) {
        engine::GameObject& o = world.Instantiate(*fx, position, fx->root().euler);
        world.Destroy(&o, seconds);
    }
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.dropCharacterItem);
}

}  // namespace game
