// Synthesised sounds: lengths, envelopes, and a data file's errors naming sound and field.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/sound_library.h"
#include "engine/audio/sound_synth.h"

using namespace engine;

TEST(SoundSynth, LengthEnvelopeAndLayers) {
    SynthDescription d;
    d.seconds = 0.5f;
    d.attack = 0.1f;
    d.release = 0.1f;
    AudioClip c = Synthesize("tone", d, 8000);
    // 0.5 s at 8000 samples per second.
    EXPECT_EQ(c.sampleCount(), 4000u);
    EXPECT_NEAR(c.length(), 0.5f, 1e-6);
    EXPECT_NEAR(c.samples.front(), 0.0f, 1e-6);  // fades in from silence
    EXPECT_NEAR(c.samples.back(), 0.0f, 1e-3);   // and out to it
    float peak = 0;
    for (float s : c.samples) peak = std::max(peak, std::fabs(s));
    // With 0.1 s of fade at each end of 0.5 s, the middle runs at full level, so the loudest
    // sample should come close to the volume asked for.
    EXPECT_NEAR(peak, d.volume, 0.02f);

    // Copied before the layer is added to the first description, so the noise has no layers of its
    // own.
    SynthDescription noisy = d;
    noisy.wave = Wave::Noise;
    noisy.frequency = 4000;
    // The two names differ on purpose: noise depends on the description and not on the name or on
    // earlier calls, so the same data gives the same sound on each run.
    EXPECT_EQ(Synthesize("a", noisy, 8000).samples, Synthesize("b", noisy, 8000).samples);  // seeded
    d.layers.push_back(noisy);
    EXPECT_NE(Synthesize("mix", d, 8000).samples, c.samples);
}

TEST(SoundSynth, LoadsAFileAndNamesTheBadField) {
    const auto dir = std::filesystem::temp_directory_path() / "rb_sound_synth_test";
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is handed to the loader.
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    };
    SoundLibrary lib;
    lib.LoadSynthFile(write("good.json",
                            R"({"sounds": {"keyButton": {"wave": "square", "frequency": 880, "seconds": 0.05},
                                           "dropPeople": {"wave": "noise", "frequency": 300, "seconds": 0.3, "decay": 8}}})"));
    EXPECT_EQ(lib.size(), 2u);
    EXPECT_NEAR(lib.Find("dropPeople")->length(), 0.3f, 1e-3);

    struct Case {
        const char* text;
        // A piece of the message that must appear, with the sound's name where the case checks for
        // it too.
        const char* mentions;
    };
    // One case for each kind of mistake: an unknown wave, a negative length, text for a number, an
    // unknown field, no sounds object, and text that breaks off.
    const Case cases[] = {
        {R"({"sounds": {"hit": {"wave": "organ"}}})", "\"hit\": field \"wave\""},
        {R"({"sounds": {"hit": {"seconds": -1}}})", "field \"seconds\""},
        {R"({"sounds": {"hit": {"volume": "loud"}}})", "field \"volume\""},
        {R"({"sounds": {"hit": {"pitch": 2}}})", "unknown field \"pitch\""},
        {R"({"noises": {}})", "\"sounds\""},
        {R"({"sounds": )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string path = write("bad.json", c.text);
        try {
            lib.LoadSynthFile(path);
            // Reached only if the load did not throw. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const std::runtime_error& e) {
            // The message must name the file as well as the mistake, so someone with many data
            // files knows which one to open.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}
