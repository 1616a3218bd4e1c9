// The sound service and its gate: the stored sound setting, read at the moment of each call.
#include <gtest/gtest.h>

#include "engine/audio/sound_library.h"
#include "engine/core/platform.h"
#include "game/core/audio_manager.h"
#include "game/core/player_data.h"
#include "game_fixture.h"

namespace {

using engine::AudioSource;
using game::AudioManager;
using game::PlayerData;

// Runs the sound service against a library with a single one-second clip, four pooled effect
// sources and a separate walk source. SetUp makes the library current before it fetches the
// manager, then adds the four sources to listFxSound in pool order, which the tests rely on when
// they name the source that must play. TearDown unsets the library, since it is a member of the
// fixture and dies with it. The tests call the manager, flip the stored setting through PlayerData
// and read the effect off the sources.
class AudioTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        engine::SoundLibrary::SetCurrent(&library_);
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = "beep";
        clip->samples.assign(44100, 0.1f);  // one second
        library_.Add(clip);
        beep_ = engine::AudioClipRef(std::string("beep"));
        manager_ = &AudioManager::Instance();
        for (int i = 0; i < 4; ++i) {
            pool_.push_back(world().CreateObject("fx" + std::to_string(i)).AddComponent<AudioSource>());
            manager_->listFxSound.sources.emplace_back(pool_.back());
        }
        walk_ = world().CreateObject("walk").AddComponent<AudioSource>();
    }
    void TearDown() override { engine::SoundLibrary::SetCurrent(nullptr); }
    engine::SoundLibrary library_;
    engine::AudioClipRef beep_;
    AudioManager* manager_ = nullptr;
    std::vector<AudioSource*> pool_;
    AudioSource* walk_ = nullptr;
};

TEST_F(AudioTest, InstanceFindsOrCreatesTheSceneManager) {
    EXPECT_EQ(manager_->gameObject().name(), "AudioManager");
    EXPECT_EQ(&AudioManager::Instance(), manager_);
}

TEST_F(AudioTest, EffectsTakeTheFirstIdleSourceAtFullVolume) {
    // Sources 0 and 2 are busy, so the first effect must land on 1 and the second must skip to 3.
    // The volume of 0.2 on source 1 shows that playing an effect puts it back to 1.0.
    pool_[0]->PlayOneShot(beep_);
    pool_[2]->PlayOneShot(beep_);
    pool_[1]->SetVolume(0.2f);
    manager_->PlaySoundFX(beep_);
    EXPECT_TRUE(pool_[1]->isPlaying());
    EXPECT_FLOAT_EQ(pool_[1]->volume, 1.0f);
    EXPECT_FALSE(pool_[3]->isPlaying());
    manager_->PlaySoundFX(beep_);
    EXPECT_TRUE(pool_[3]->isPlaying());
    manager_->PlaySoundFX(beep_);  // all busy: dropped, nobody cut off
    for (auto* s : pool_) EXPECT_EQ(s->voices().size(), 1u);
    // A clip the library lacks takes no source: the idle one stays idle at its own volume.
    pool_[2]->Stop();
    // 0.3 differs from the full volume an effect gets, so a source claimed before the clip lookup
    // failed would give itself away.
    pool_[2]->SetVolume(0.3f);
    manager_->PlaySoundFX(engine::AudioClipRef(std::string("missing")));
    EXPECT_FALSE(pool_[2]->isPlaying());
    EXPECT_TRUE(pool_[2]->voices().empty());
    EXPECT_FLOAT_EQ(pool_[2]->volume, 0.3f);
    manager_->PlaySoundFX(beep_);
    EXPECT_TRUE(pool_[2]->isPlaying()) << "the source was free for the next clip";
}

TEST_F(AudioTest, TheSoundSettingGatesEveryCall) {
    struct Case {
        bool soundOn;
        bool fxPlays, walkPlays, walkMuted, dropPlays;
        int vibrations;
    } cases[] = {{true, true, true, false, true, 1}, {false, false, false, true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundOn ? "sound on" : "sound off");
        // Sources still playing from the sound-on row would make the silent row look as if it had
        // played too.
        for (auto* s : pool_) s->Stop();
        PlayerData::SetSoundOn(c.soundOn);
        // The platform counter runs on between rows, so the rise is compared and not the total.
        int vib = engine::Platform::Current().vibrations;
        manager_->PlaySoundFX(beep_);
        EXPECT_EQ(pool_[0]->isPlaying(), c.fxPlays);
        // walk_ is still looping from the sound-on row, so in the sound-off row this call itself
        // has to stop it as well as mute it.
        manager_->PlayWalk(walk_, beep_, true);
        EXPECT_EQ(walk_->isPlaying(), c.walkPlays);
        EXPECT_EQ(walk_->mute, c.walkMuted);
        if (c.walkPlays) {
            EXPECT_TRUE(walk_->loop);
            EXPECT_FLOAT_EQ(walk_->volume, 0.4f);
        }
        // Source 3 is free at this point even with sound on, because the one effect went to source
        // 0.
        AudioSource* drop = pool_[3];
        manager_->PlaySound_Drop(drop, beep_);
        EXPECT_EQ(drop->isPlaying(), c.dropPlays);
        EXPECT_EQ(drop->mute, !c.soundOn);
        manager_->Vibrate();
        EXPECT_EQ(engine::Platform::Current().vibrations - vib, c.vibrations);
    }
}

TEST_F(AudioTest, SwitchingSoundOffLeavesPlayingSoundsAlone) {
    manager_->PlayWalk(walk_, beep_, true);
    PlayerData::SetSoundOn(false);
    // A frame passes so that a per-frame reaction to the setting would show; the mute arrives with
    // the next PlayWalk call instead.
    world().Frame(0.1f);
    EXPECT_TRUE(walk_->isPlaying());
    EXPECT_FALSE(walk_->mute);
    manager_->PlayWalk(walk_, beep_, false);
    EXPECT_FALSE(walk_->isPlaying());
    EXPECT_TRUE(walk_->mute);
}

TEST_F(AudioTest, ASecondDropCutsOffTheFirst) {
    manager_->PlaySound_Drop(walk_, beep_);
    // 0.2 s into a one-second clip the first drop is still sounding, so a single voice afterwards
    // means it was replaced, not that it had run out.
    world().Frame(0.2f);
    manager_->PlaySound_Drop(walk_, beep_);
    EXPECT_EQ(walk_->voices().size(), 1u);
    EXPECT_FLOAT_EQ(walk_->volume, 0.6f);
}

TEST_F(AudioTest, CheckSoundAppliesTheSettingOnceAtStart) {
    PlayerData::SetSoundOn(false);
    auto& o = world().CreateObject("music");
    auto* src = o.AddComponent<AudioSource>();
    o.AddComponent<game::CheckSound>()->audio = src;
    world().Frame(0.02f);
    EXPECT_TRUE(src->mute);
    PlayerData::SetSoundOn(true);
    world().Frame(0.02f);
    EXPECT_TRUE(src->mute) << "it does not look again";
}

}  // namespace
