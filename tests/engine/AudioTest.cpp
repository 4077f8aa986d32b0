/*
 * Renders the engine's sound into memory and measures it as numbers. The fixture writes a sine of
 * known pitch and starts the engine; the tests then give audio commands and judge the result
 * through listen(), which returns peaks and pitch, or through the collected warnings. Time is
 * counted in rendered seconds, so each test can work out whether a one-second tone has ended: a
 * default listen() uses up 0.3 seconds.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>

#include "Classes/core/MotorEffectAudio.h"
#include "desktop/InProcessPlatform.h"
#include "tests/support/BareEngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr float kHertz = 440;
// The tone is written with a peak of 0.4, so even at half volume it stays well above this limit.
constexpr float kAudible = 0.05f;
constexpr float kSilent = 0.0005f;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

struct Heard {
    float left = 0;  ///< the peak
    float right = 0;
    float hertz = 0;
};

/// Skips the moment in which a change is faded in.
Heard listen(float seconds = 0.25f) {
    audio().render(0.05f);
    const std::vector<float> samples = audio().render(seconds);
    Heard heard;
    // Samples come as left and right in turn, and the pitch needs an earlier pair to compare with,
    // hence the start at 2. The left side rises through zero once a period: 110 rises in 0.25
    // seconds add 4 each and give 440. One rise more or less therefore shifts the result by 4
    // hertz.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(samples[i]));
        heard.right = std::max(heard.right, std::abs(samples[i + 1]));
        if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
    }
    return heard;
}

class AudioTest : public BareEngineTest {
protected:
    AudioTest() {
        writeTone("tone.ogg", kOgg, 1);
        startEngine();
    }

    void writeTone(const char* name, int format, int seconds) {
        constexpr int kRate = 22050;
        std::vector<float> samples(kRate * seconds);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A second holds 440 whole periods, so a looped file joins its own start without a
            // jump in phase.
            samples[i] = static_cast<float>(0.4 * std::sin(2 * std::numbers::pi * kHertz * i / kRate));
        }
        SF_INFO info{.samplerate = kRate, .channels = 1, .format = format};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
    }

    InProcessPlatform platformSide;
};

TEST_F(AudioTest, AnEffectIsHeardOnceAndFollowsItsVolume) {
    EXPECT_LT(listen().left, kSilent);
    audio().playEffect("tone.ogg");
    const Heard full = listen();
    EXPECT_GT(full.left, kAudible);
    EXPECT_NEAR(full.hertz, kHertz, 5);

    audio().setEffectsVolume(0.5f);
    EXPECT_NEAR(listen().left, full.left / 2, 0.01f);
    // Two listens have used 0.6 seconds of the tone; this brings it to 1.1, past its end.
    audio().render(0.5f);
    EXPECT_LT(listen().left, kSilent);

    audio().setEffectsVolume(0);
    audio().playEffect("tone.ogg");
    audio().playLoop("tone.ogg", true);
    EXPECT_LT(listen().left, kSilent);
}

TEST_F(AudioTest, TheMotorLoopsAndTakesPitchPanAndGain) {
    const auto motor = MotorEffectAudio::playMotorEffect("tone.ogg", true);
    // Runs past the end of the one-second file, so a motor that is still heard must have looped.
    audio().render(2);
    const Heard plain = listen();
    EXPECT_NEAR(plain.left, plain.right, 0.01f);

    MotorEffectAudio::setMotorEffectOptions(motor, 1.25f, 0, 1.5f);
    // Listening for a whole second makes each counted period worth 1 hertz, finer than the
    // tolerance of 3 around 550.
    const Heard nitro = listen(1);
    EXPECT_NEAR(nitro.hertz, kHertz * 1.25f, 3);
    EXPECT_NEAR(nitro.left / plain.left, 1.5f, 0.15f);

    MotorEffectAudio::setMotorEffectOptions(motor, 1, 1, 1);
    const Heard panned = listen();
    EXPECT_GT(panned.right, 5 * panned.left);

    MotorEffectAudio::stopMotorEffect(motor);
    // A resume after the stop must not bring the motor back.
    MotorEffectAudio::resumeMotorEffect(motor);
    EXPECT_LT(listen().right, kSilent);
}

TEST_F(AudioTest, AMotorThatTheCarPausedStaysPausedAcrossTheBackground) {
    const auto motor = MotorEffectAudio::playMotorEffect("tone.ogg", true);
    audio().pauseAllEffects();
    EXPECT_LT(listen().left, kSilent);
    audio().resumeAllEffects();
    EXPECT_GT(listen().left, kAudible);

    // Paused on its own before the general pause, the motor must not be woken by the general
    // resume.
    MotorEffectAudio::pauseMotorEffect(motor);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    EXPECT_LT(listen().left, kSilent);
    MotorEffectAudio::resumeMotorEffect(motor);
    EXPECT_GT(listen().left, kAudible);
}

TEST_F(AudioTest, AFloodOfEffectsNeitherTakesTheMotorsVoiceNorRunsOut) {
    const Audio::LoopId motor = audio().playLoop("tone.ogg", true);
    for (int i = 0; i < 2000; ++i) audio().playEffect("tone.ogg");
    // Outlasts the one-second effects, so what is heard next has to be the motor.
    audio().render(1.1f);
    EXPECT_GT(listen().left, kAudible);

    audio().stopLoop(motor);
    EXPECT_LT(listen().left, kSilent);
    audio().playEffect("tone.ogg");
    EXPECT_GT(listen().left, kAudible);
}

TEST_F(AudioTest, MusicLoopsPausesAndHasAVolumeOfItsOwn) {
    writeTone("track.mp3", kMp3, 1);
    audio().setEffectsVolume(0);
    audio().playMusic("track.mp3");
    // Twenty listens take 6 seconds, so the one-second track has to start over several times.
    for (int i = 0; i < 20; ++i) ASSERT_GT(listen().left, kAudible) << i;

    audio().pauseMusic();
    EXPECT_LT(listen().left, kSilent);
    audio().resumeMusic();
    EXPECT_GT(listen().left, kAudible);
    audio().setMusicVolume(0);
    EXPECT_LT(listen().left, kSilent);

    // With the volume up again, the silence below can come from the stop alone.
    audio().setMusicVolume(1);
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_LT(listen().left, kSilent);
    EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(AudioTest, ABadFileIsReportedOnceAndDoesNoHarm) {
    writeTone("long.ogg", kOgg, 20);
    writeTone("long.mp3", kMp3, 4);
    const std::string ogg = readFile("long.ogg");
    const std::string mp3 = readFile("long.mp3");
    writeFile("empty.ogg", "");
    writeFile("text.mp3", "not a sound at all");
    // The cuts leave one file that ends within 40 bytes and two that begin properly and break off
    // partway.
    writeFile("header.ogg", ogg.substr(0, 40));
    writeFile("most.ogg", ogg.substr(0, ogg.size() * 3 / 4));
    writeFile("half.mp3", mp3.substr(0, mp3.size() / 2));

    for (const char* name : {"missing.ogg", "empty.ogg", "text.mp3", "header.ogg", "most.ogg", "half.mp3"}) {
        warnings.clear();
        audio().playEffect(name);
        audio().playMusic(name);
        audio().pauseLoop(audio().playLoop(name, true));
        audio().render(0.5f);
        // Three requests for the same name, as effect, music and loop, may add up to one warning.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
