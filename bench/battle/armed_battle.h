#pragma once
// The benchmarks' battle: the game set up from its data folder and opened on the free-play
// field, then a play script does what a player would: picks fighters on the bar and taps each
// half of the field `perSide` times, opens the ranged tab and taps a gun beside every fighter,
// and presses the battle button. The bar, the touch areas and the spawn table decide what each
// tap makes, as in the game. Preferences and service reports go to a folder of its own, removed
// afterwards.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/spawning/play_script.h"

namespace bench {

class ArmedBattle {
public:
    static constexpr float kFrame = 1.0f / 60;

    // The frame is `width` × `height` pixels from the start, so the interface is laid out for it.
    explicit ArmedBattle(int perSide = 15, uint64_t seed = 1, int width = 1280, int height = 720);
    ~ArmedBattle();
    ArmedBattle(const ArmedBattle&) = delete;
    ArmedBattle& operator=(const ArmedBattle&) = delete;

    engine::World& world() { return world_; }
    // Simulated time at which the script presses the battle button.
    double battleAt() const { return battleAt_; }

    void Frame() { world_.Frame(kFrame); }
    // Frames until the world's clock reaches `seconds`.
    void RunUntil(double seconds);
    // Frames from the battle button until a side has won or `limit` simulated seconds of the
    // match have passed; returns the match's simulated seconds.
    double RunMatch(double limit);
    bool Won() const;

private:
    // The folder and the store, made first and gone last.
    struct Storage {
        Storage();
        ~Storage();
        std::filesystem::path folder;
        std::unique_ptr<engine::Preferences> prefs;
    };
    Storage storage_;
    engine::World world_;
    game::PlayScript script_{world_};
    engine::AudioSystem audio_{world_};  // silent, as in a headless run
    double battleAt_ = 0;
};

}  // namespace bench
