#pragma once
// A world with its own preferences file, for game-state tests. Each test starts from a fresh
// installation: an empty store in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"

namespace testing_support {

class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("rb_state_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
        prefs_ = std::make_unique<engine::Preferences>(prefsFile());
        engine::Preferences::SetCurrent(prefs_.get());
        world_ = std::make_unique<engine::World>();
    }
    ~GameStateTest() override {
        world_.reset();
        engine::Preferences::SetCurrent(nullptr);
        prefs_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Drops the store and reads the file again, as a new run of the game would.
    void Restart() {
        prefs_ = std::make_unique<engine::Preferences>(prefsFile());
        engine::Preferences::SetCurrent(prefs_.get());
    }
    // A new, empty world (the old one goes first, so the current world never dangles).
    void NewWorld() {
        world_.reset();
        world_ = std::make_unique<engine::World>();
    }
    std::string prefsFile() const { return (dir_ / "prefs.json").string(); }
    engine::World& world() { return *world_; }
    engine::Preferences& prefs() { return *prefs_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
