/*
 * Keeps clips in a map by name and fills it from a JSON file, parsing, synthesising and adding one
 * description at a time. Callers reach a library through Current, which gives the one set by
 * SetCurrent or else a process-wide one built on first use.
 */
#include "engine/audio/sound_library.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_synth.h"
#include "engine/core/json_file.h"

namespace engine {

namespace {
SoundLibrary* g_current = nullptr;
}

SoundLibrary& SoundLibrary::Current() {
    static SoundLibrary process;
    return g_current ? *g_current : process;
}

// The pointer is borrowed, so the library must outlive its time as the current one.
void SoundLibrary::SetCurrent(SoundLibrary* library) { g_current = library; }

void SoundLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    clips_[clip->name] = std::move(clip);
}

AudioClipPtr SoundLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

void SoundLibrary::LoadSynthFile(const std::string& path) {
    ReadJsonFile(path, "sound file", [&](const nlohmann::json& doc) {
        if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object())
            throw std::runtime_error(path + ": expected an object with a \"sounds\" object");
        for (const auto& [name, description] : doc["sounds"].items()) {
            // Sounds before a bad one stay added when this throws. The JSON exception derives from
            // std::exception, so its handler has to come first.
            try {
                Add(std::make_shared<AudioClip>(Synthesize(name, ParseSynthDescription(description))));
            } catch (const nlohmann::json::exception&) {
                throw;  // named by its path in the file
            } catch (const std::exception& e) {
                throw std::runtime_error(path + ": sound \"" + name + "\": " + e.what());
            }
        }
    });
}

}  // namespace engine
