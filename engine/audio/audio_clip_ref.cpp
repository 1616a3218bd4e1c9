/*
 * Returns a directly held clip first, else looks the name up anew on each call.
 */
#include "engine/audio/audio_clip_ref.h"

#include "engine/audio/sound_library.h"

namespace engine {

AudioClipPtr AudioClipRef::get() const {
    if (clip) return clip;
    if (name.empty()) return nullptr;
    return SoundLibrary::Current().Find(name);
}

}  // namespace engine
