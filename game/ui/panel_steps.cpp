#include "game/ui/panel_steps.h"

#include "game/core/audio_manager.h"

namespace game {

void PlayClickSound() {
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.keyButton);
}

}  // namespace game
