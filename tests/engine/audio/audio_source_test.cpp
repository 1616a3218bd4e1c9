// Sources, the effect pool and the silent mixer: what plays, and for how long, by clip length.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/sound_synth.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Renders at 1000 samples per second, so a 0.5 s tone is only 500 samples. Fields of the
// description other than the length keep their defaults, and the name is what the tests later look
// the sound up by.
AudioClipPtr Tone(const std::string& name, float seconds) {
    SynthDescription d;
    d.seconds = seconds;
    return std::make_shared<AudioClip>(Synthesize(name, d, 1000));
}

// Keeps the samples of the last frame mixed.
struct RecordingBackend : AudioBackend {
    // Replaced as a whole on each submit, so a test must check one frame before it runs the next.
    std::vector<float> last;
    // The mixing test's numbers hang on this rate: a frame of 1/64 s gives 44100 / 64 = 689.06, so
    // 689 whole samples.
    int sampleRate() const override { return 44100; }
    void Submit(const float* samples, size_t count) override { last.assign(samples, samples + count); }
};

struct AudioFixture : testing::Test {
    World world;
    AudioSource* Source(const std::string& name) { return world.CreateObject(name).AddComponent<AudioSource>(); }
};

}  // namespace

// No audio system is added to the world here, so the source has to end by the world's clock alone:
// still playing at 0.4 s, finished by 0.6 s for a 0.5 s clip.
TEST_F(AudioFixture, OneShotPlaysForItsClipLength) {
    AudioSource* s = Source("fx");
    s->PlayOneShot(Tone("blip", 0.5f));
    EXPECT_TRUE(s->isPlaying());
    world.Advance(0.4f, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    world.Advance(0.2f, 0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, LoopPlaysUntilStoppedAndPlayRestartsIt) {
    AudioSource* s = Source("walk");
    s->clip = Tone("step", 0.3f);
    s->loop = true;
    s->Play();
    world.Advance(1.0f, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3);  // 1.0 s into a 0.3 s loop
    // Play on a source that is already playing starts over instead of being ignored. No frame runs
    // before the check, so the time must read zero at once.
    s->Play();
    EXPECT_NEAR(s->time(), 0.0f, 1e-6);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, StopEndsOneShotsAndDisablingStops) {
    AudioSource* s = Source("drop");
    // The clip lasts two seconds and the test runs no frame, so only Stop, and later the
    // disabling, can end it.
    s->PlayOneShot(Tone("thud", 2));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(Tone("thud", 2));
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

// Mute takes away the sound, not the playing state, so code that waits for a source to finish
// behaves the same with sound off.
TEST_F(AudioFixture, MutedSourceStillCountsAsPlaying) {
    AudioSource* s = Source("hit");
    s->mute = true;
    s->PlayOneShot(Tone("smack", 1));
    world.Frame(0.1f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioFixture, PoolTakesFirstIdleSourceAndDropsWhenFull) {
    std::vector<AudioSource*> s = {Source("a"), Source("b"), Source("c"), Source("d")};
    AudioSourcePool pool;
    for (auto* x : s) pool.sources.emplace_back(x);
    // Five seconds and no frame in this test, so a source once started stays busy to the end.
    auto busy = Tone("busy", 5);
    s[0]->PlayOneShot(busy);
    s[2]->PlayOneShot(busy);
    // Set low first, so the check after the next call shows that the pool put its own volume
    // argument on the source it chose.
    s[1]->SetVolume(0.2f);
    EXPECT_EQ(pool.PlayOneShot(Tone("click", 0.1f), 1.0f), s[1]);
    EXPECT_FLOAT_EQ(s[1]->volume, 1.0f);
    // Source 1 is now taken and 2 was busy from the start, so the search goes on to 3. The call
    // after it finds all four busy and gets null, and the check that follows shows no running
    // sound was cut off to make room.
    EXPECT_EQ(pool.PlayOneShot(Tone("click", 0.1f)), s[3]);
    EXPECT_EQ(pool.PlayOneShot(Tone("click", 0.1f)), nullptr);
    for (auto* x : s) EXPECT_TRUE(x->isPlaying());
    EXPECT_EQ(pool.PlayOneShot(AudioClipRef{}), nullptr);
}

TEST_F(AudioFixture, SilentSystemRecordsWhatWasHeardAndForHowLong) {
    AudioSystem audio(world);
    world.AddSystem(&audio);
    AudioSource* s = Source("fx");
    s->PlayOneShot(Tone("blip", 0.25f));
    AudioSource* muted = Source("quiet");
    muted->mute = true;
    muted->PlayOneShot(Tone("hush", 0.1f));
    world.Advance(1.0f, 0.05f);
    EXPECT_EQ(audio.TimesHeard("blip"), 1u);
    EXPECT_NEAR(audio.SecondsHeard("blip"), 0.25, 0.002);
    EXPECT_EQ(audio.heard().front().source, "fx");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->voices().empty());  // the finished voice was dropped once mixed
    // The cast relies on the system using the silent backend when it is built without one.
    auto& silent = static_cast<SilentAudioBackend&>(audio.backend());
    // The mixer keeps submitting after the clips end: 20 frames of 0.05 s at 44100 per second give
    // 20 * 2205 = 44100 samples, though the longest clip lasts 0.25 s. The margin leaves room for
    // rounding per frame.
    EXPECT_NEAR(static_cast<double>(silent.samplesSubmitted()), 44100.0, 50.0);
    EXPECT_GT(silent.peak(), 0.1f);
    // The system is a local while the world belongs to the fixture and lives longer, so it must be
    // taken out before it is destroyed.
    world.RemoveSystem(&audio);
}

// A reference holds a name and looks it up in the current library at each use, so one made before
// its sound was added starts to resolve once the sound is there.
TEST(SoundLibrary, ClipRefsResolveByNameWhenUsed) {
    SoundLibrary lib;
    SoundLibrary::SetCurrent(&lib);
    AudioClipRef ref("keyButton");
    EXPECT_FALSE(ref);
    lib.Add(Tone("keyButton", 0.1f));
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.get()->name, "keyButton");
    // The library is a local, so the shared pointer to it is cleared before it goes out of scope.
    SoundLibrary::SetCurrent(nullptr);
}

// A looping 100-sample clip at half volume, mixed sample by sample over two frames of 1/64 s
// (689 output samples each), wrapping at its end several times: at the output's rate each
// output sample takes the next clip sample, at half that rate every clip sample goes out twice.
TEST_F(AudioFixture, MixesALoopingClipSampleBySampleAcrossItsEnds) {
    struct Case {
        int clipRate;
        size_t firstSilent;                 // output samples of the first frame left silent
        // At full rate the first frame uses 689 clip samples, so the second starts at 689 % 100 =
        // 89. At half rate one output sample is silent and the other 688 use 344 clip samples,
        // giving 44.
        uint64_t secondStart;               // clip sample the second frame starts from
    };
    for (const Case& c : {Case{44100, 0, 689 % 100}, Case{22050, 1, 344 % 100}}) {
        SCOPED_TRACE(c.clipRate);
        World w;
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the backend is moved into the system. The move hands over the pointer and
        // leaves the object where it is, so the reference stays good while the system lives.
        RecordingBackend& out = *backend;
        AudioSystem audio(w, std::move(backend));
        w.AddSystem(&audio);
        AudioClip made;
        made.name = "hum";
        made.sampleRate = c.clipRate;
        // The values 1/256 to 100/256 are all different, so a wrong index shows, and none is zero,
        // so silence can't pass for sound. They and their halves are exact in a float, which lets
        // the checks compare for equality.
        for (int k = 0; k < 100; ++k) made.samples.push_back(static_cast<float>(k + 1) / 256);
        const AudioClipPtr clip = std::make_shared<const AudioClip>(std::move(made));
        AudioSource* s = w.CreateObject("loop").AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->volume = 0.5f;
        s->Play();
        const double step = c.clipRate / 44100.0;
        auto expected = [&](uint64_t start, size_t i) {
            // The position is cut down to a whole sample: from start 44 at step 0.5, outputs 0 and
            // 1 take sample 44, outputs 2 and 3 take 45.
            return clip->samples[(start + static_cast<uint64_t>(i * step)) % 100] * 0.5f;
        };

        w.Frame(1.0f / 64);
        ASSERT_EQ(out.last.size(), 689u);
        for (size_t i = 0; i < c.firstSilent; ++i) EXPECT_EQ(out.last[i], 0.0f) << i;
        for (size_t i = c.firstSilent; i < 689; ++i) EXPECT_EQ(out.last[i], expected(0, i - c.firstSilent)) << i;
        w.Frame(1.0f / 64);
        ASSERT_EQ(out.last.size(), 689u);
        for (size_t i = 0; i < 689; ++i) EXPECT_EQ(out.last[i], expected(c.secondStart, i)) << i;
        w.RemoveSystem(&audio);
    }
}
