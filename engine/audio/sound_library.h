#pragma once
// Every sound clip of the process, by name. Clips are synthesised at start from a data file of
// sound descriptions (see sound_synth.h); sources and designer fields name them.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundLibrary {
public:
    // The library of the process; tests may swap in their own.
    static SoundLibrary& Current();
    static void SetCurrent(SoundLibrary* library);  // null restores the process library

    void Add(AudioClipPtr clip);  // replaces a clip of the same name
    AudioClipPtr Find(const std::string& name) const;
    bool Has(const std::string& name) const { return clips_.count(name) != 0; }
    size_t size() const { return clips_.size(); }
    std::vector<std::string> names() const;
    void Clear() { clips_.clear(); }

    // Synthesises every sound described in a JSON file ({"sounds": {name: description}}).
    // A bad file throws std::runtime_error naming the file, the sound and the field.
    void LoadSynthFile(const std::string& path);

private:
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace engine
