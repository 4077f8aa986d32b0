// Sound is judged as the player gets it: after encoding and decoding.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <sndfile.hh>
#include <span>

#include "Workshop.h"
#include "bake/sound/Signal.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;

const fs::path kData = DATA_FOLDER;
const fs::path kEffects = kData / "android_effect";
const fs::path kMotor = kEffects / "car_engine_loop.ogg";

Channels decode(const fs::path& path) {
    SndfileHandle file(path.c_str());
    if (file.error()) throw Fault("{}: {}", path.string(), file.strError());
    // One buffer holds the samples of all channels interleaved, hence frames times channels.
    Signal frames(file.frames() * file.channels());
    // read() returns how many samples it really delivered, so the resize drops an unfilled tail.
    frames.resize(file.read(frames.data(), std::ssize(frames)));
    Channels channels(file.channels());
    // In a stereo file samples 0, 2, 4 go to channel 0 and samples 1, 3, 5 to channel 1.
    for (size_t i = 0; i < frames.size(); ++i) channels[i % channels.size()].push_back(frames[i]);
    return channels;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

double level(std::span<const float> samples) {
    // Mean power in decibels: a steady 0.1 has a mean square of 0.01, which gives -20. The 0.0
    // start value makes the sum run in double. Pure silence gives minus infinity.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

double loudestLevel(const Signal& signal) {
    return 20 * std::log10(loudness(signal, 0.05));
}

float peak(std::span<const float> samples) {
    // The projection only guides the comparison, so max() returns the sample with its sign. For
    // -0.9 and 0.5 it returns -0.9, and the outer abs makes that 0.9.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The jump from the last sample to the first, as a multiple of the largest one nearby.
double seam(const Signal& signal) {
    // The signal needs at least 500 samples, or the indices counted back from its end would run
    // past its start.
    constexpr size_t kNearby = 500;
    float largest = 0;
    for (size_t i = 1; i < kNearby; ++i) {
        for (const size_t at : {i, signal.size() - i})
            largest = std::max(largest, std::abs(signal[at] - signal[at - 1]));
    }
    // Below 1, the jump at the loop point is smaller than a step the ear already meets beside it.
    return std::abs(signal.front() - signal.back()) / largest;
}

/// The strongest note, in semitones above the A at 440 Hz.
int noteOf(std::span<const float> samples) {
    const auto strength = [&](int note) {
        // One sample's rotation at the note's frequency. Twelve semitones double it: note 12 is
        // 880 Hz and note -12 is 220 Hz.
        const auto turn = std::polar(1.0, kTurn * 440 * std::exp2(note / 12.0) / kSampleRate);
        std::complex<double> sum;
        // Each pass turns the sum so far and adds a sample, which correlates the signal with the
        // note in one loop. Samples at that pitch pile up while others cancel out, and abs() then
        // ignores the phase.
        for (const double sample : samples) sum = sum * turn + sample;
        return std::abs(sum);
    };
    // Sixty candidates, from -24 (110 Hz) to 35 (about 3322 Hz). A pitch outside them would be
    // reported as some note within.
    std::vector<int> notes(60);
    std::iota(notes.begin(), notes.end(), -24);
    return std::ranges::max(notes, {}, strength);
}

constexpr float kHighestPeak = 0.9F;
// Both music limits are decibels as level() gives them. Effects must lie above the upper limit and
// the motor below the lower one.
constexpr double kQuietestMusic = -25;
constexpr double kLoudestMusic = -20;

TEST(BakedSound, EffectsStandAboveTheMusicAndNeitherClipNorBreakOff) {
    const auto files = filesIn(kEffects, ".ogg");
    ASSERT_THAT(files, testing::Not(IsEmpty()));
    for (const fs::path& file : files) {
        // The motor loops and has to stay under the music, so these limits do not suit it; the
        // next test has its own.
        if (file == kMotor) continue;
        SCOPED_TRACE(file.filename());
        const Signal effect = decode(file)[0];
        EXPECT_LT(peak(effect), kHighestPeak);
        EXPECT_THAT(loudestLevel(effect), AllOf(Gt(kLoudestMusic), Lt(-10)));
        // An effect has to have faded almost to nothing in its last 32 samples, or its end would
        // be heard as a cut.
        EXPECT_LT(peak(std::span(effect).last(32)), 0.01);
    }
}

TEST(BakedSound, TheMotorHumsUnderTheMusicWithNoClickAtItsSeam) {
    const Signal motor = decode(kMotor)[0];
    // The allowed band runs from -33 to -25 decibels.
    EXPECT_THAT(level(motor), AllOf(Gt(kQuietestMusic - 8), Lt(kQuietestMusic)));
    EXPECT_LT(seam(motor), 1);
    // Even with a smooth seam, a loop that grew or faded would pulse at each repeat, so its two
    // ends must be about equally loud.
    EXPECT_NEAR(level(std::span(motor).first(samplesIn(0.2))), level(std::span(motor).last(samplesIn(0.2))), 1.5);
}

TEST(BakedSound, TracksAreLongEvenAndLoopWithoutAGap) {
    const auto files = filesIn(kData, ".mp3");
    ASSERT_EQ(files.size(), 5U);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        const Channels track = decode(file);
        ASSERT_EQ(track.size(), 2U);
        for (const Signal& channel : track) {
            EXPECT_GE(secondsAt(channel.size()), 30);
            EXPECT_LT(peak(channel), kHighestPeak);
            EXPECT_THAT(level(channel), AllOf(Gt(kQuietestMusic), Lt(kLoudestMusic)));
            // MP3 coding can pad a track with silence, which would be heard as a gap on each
            // repeat. Both ends must therefore carry sound within their first or last 200 samples.
            EXPECT_GT(level(std::span(channel).first(200)), -50);
            EXPECT_GT(level(std::span(channel).last(200)), -50);
            EXPECT_LT(seam(channel), 1);
        }
    }
}

TEST(BakedSound, EachFlipNoteIsHigherThanTheLast) {
    std::vector<int> notes;
    for (const char name : {'A', 'B', 'C', 'D', 'E'}) {
        notes.push_back(noteOf(decode(kEffects / fmt::format("NOTE_{}.ogg", name))[0]));
    }
    // Looks for a neighbouring pair whose left note is equal or higher, so a repeated note fails
    // as well as a falling one.
    EXPECT_EQ(std::ranges::adjacent_find(notes, std::greater_equal()), notes.end()) << testing::PrintToString(notes);
}

using Synthesiser = Workshop;

TEST_F(Synthesiser, ASongKeepsTimeAndItsLastNoteRingsOverItsStart) {
    // At tempo 240 a beat lasts 0.25 s and a four-beat bar 1 s, so sections of 2, 1 and 1 bars
    // make 4 s. Section b repeats a's notes, while c replaces them.
    write("s.snd",
          "sound tone release=0.5\n 0 sine x1\n"
          "song tempo=240\n"
          "track tone\n"
          "section a bars=2\n tone . A4 - .\n"
          "section b like=a bars=1\n"
          "section c like=a bars=1\n tone . . C#5 Eb4  # the end\n");
    ASSERT_THAT(bake("music s.mp3 s.snd").faults, IsEmpty());

    const Signal song = decode(output("s.mp3"))[0];
    // The release of the last note must not lengthen the song, or the loop would lose its beat.
    ASSERT_EQ(song.size(), samplesIn(4));
    std::vector<int> notes;
    for (const double start : {0.0, 0.5, 1.5, 2.5, 3.5}) {
        notes.push_back(noteOf(std::span(song).subspan(samplesIn(start), samplesIn(0.2))));
    }
    // Eb4 (-6) starts at 3.75 s and its release of 0.5 s wraps round to the start, where the score
    // itself rests. A4 is 0 and C#5 is 4.
    EXPECT_THAT(notes, ElementsAre(-6, 0, 0, 0, 4));
}

TEST_F(Synthesiser, TheSameSourceGivesTheSameBytes) {
    // Noise is the hard case, since a generator seeded differently for each job would show up
    // here.
    write("s.snd", "sound hiss length=0.2\n 0 noise\nsong\ntrack hiss\nsection a bars=1\n hiss x.xo");
    ASSERT_THAT(bake("effect {1,2}.ogg s.snd#hiss\nmusic {1,2}.mp3 s.snd").faults, IsEmpty());

    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(readFile(output("1.ogg")) == readFile(output("2.ogg")));
    EXPECT_TRUE(readFile(output("1.mp3")) == readFile(output("2.mp3")));
    EXPECT_EQ(decode(output("1.ogg"))[0].size(), samplesIn(0.2));
}

TEST_F(Synthesiser, ABrokenScoreNamesItsFileLineAndFault) {
    write("bad.snd", "\nsound");
    const std::pair<std::string, std::string> cases[]{
        {" 0 wobble", "s.snd:3: unknown stage \"wobble\""},
        {" 0 sine H4", "s.snd:3: \"H4\" is not a note"},
        {" 0 sine 440 vibrate=1", "s.snd:3: unknown option \"vibrate\""},
        {" 0 noise | lowpass 0", "s.snd:3: \"0\" must be above 0"},
        {" 0 noise | shape 0,0.2:1,0.1:0", "s.snd:3: the times in"},
        {" 0 noise | after 5", "s.snd:3: it makes no sound"},
        {" 0 play a", "s.snd:3: unknown sound \"a\""},
        {"include bad.snd", "bad.snd:2: expected a name"},
        {"song\ntrack a\nsection s\n a x.x.x", "s.snd:6: a bar cannot have 5 steps"},
        {"song\ntrack a\nsection s bars=1\n a x | x", "s.snd:6: \"s\" has only 1 bars"},
        {"song\nsection s\n b x", "s.snd:5: unknown track \"b\""},
    };
    for (const auto& [lines, fault] : cases) {
        write("s.snd", "sound a length=0.1\n 0 noise\n" + lines);
        // Exactly one fault is expected, even for the broken songs, although the job asks only for
        // the sound.
        EXPECT_THAT(bake("effect a.ogg s.snd#a").faults, ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace bake
