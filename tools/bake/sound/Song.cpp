/*
 * Assembles a stereo song that can loop. Tracks and sections are gathered first, then `master`
 * does the work. For each track, `notesOf` lays out the parts in seconds, `record` plays them into
 * a dry signal and `place` spreads that over two sides and adds echo. The sides also feed one mono
 * send, from which each gets a reverb of its own. At the end the tail is folded onto the start,
 * and the mix is levelled and limited.
 */
#include "bake/sound/Song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "bake/Parallel.h"
#include "bake/sound/Curve.h"
#include "bake/sound/Room.h"

namespace bake {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kTailSeconds = 4;
constexpr double kTrackWindow = 0.2;
constexpr double kMusicDecibels = -23;
constexpr double kCeilingDecibels = -7;

/// What sets the two ears apart.
struct Side {
    double direction;
    double roomSize;
    double echoBeats;
};
// The differing room sizes and echo times give width even to a track that sits in the middle.
constexpr std::array kSides{Side{-1, 1, 0.75}, Side{1, 1.09, 1}};

void wrapTail(Signal& signal, size_t length) {
    // What rings past the end is heard at the start of the next round. In a song of 3 seconds, the
    // sound at 6.5 goes to 0.5, as the modulo covers tails longer than the song.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

}  // namespace

// `swing_` is the share of a beat that its first half takes, so 0.5 is even. At 1, no time would
// be left for the second half.
Song::Song(Arguments& arguments)
    : beatSeconds_(60 / arguments.positive("tempo", 120)),
      swing_(arguments.positive("swing", 0.5)),
      roomSeconds_(arguments.positive("room", 1.5)),
      decibels_(arguments.number("loudness", kMusicDecibels)) {
    if (swing_ >= 1) throw Fault("swing must be below 1");
}

void Song::addTrack(Arguments& arguments, const Sounds& sounds) {
    const std::string name = arguments.next("a name");
    // The track keeps a pointer, so the sounds must outlive the song and stay where they are.
    const Track track{.sound = &lookUp(sounds, arguments.option("sound", name), "sound"),
                      .decibels = arguments.number("level", 0),
                      .pan = arguments.number("pan", 0),
                      .width = arguments.number("width", 0),
                      .reverb = arguments.number("reverb", 0),
                      .echo = arguments.number("echo", 0),
                      .transpose = arguments.number("transpose", 0)};
    // `place` takes the square root of 1 plus or minus the pan, which must not fall below 0.
    if (std::abs(track.pan) + std::abs(track.width) > 1) throw Fault("pan and width together must be within 1");
    if (!tracks_.emplace(name, track).second) throw Fault("there are two tracks \"{}\"", name);
}

void Song::addSection(Arguments& arguments) {
    Section section{.name = arguments.next("a name"), .bars = std::ceil(arguments.positive("bars", 8))};
    if (const std::string like = arguments.option("like", ""); !like.empty()) {
        const auto model = std::ranges::find(sections_, like, &Section::name);
        if (model == sections_.end()) throw Fault("unknown section \"{}\"", like);
        // Includes what the model borrowed itself. The new section isn't in the list yet, so it
        // can't be its own model.
        section.borrowed = model->allParts();
    }
    sections_.push_back(std::move(section));
}

void Song::addBars(const std::string& line) {
    Section& section = sections_.back();
    Phrase* part = nullptr;
    for (const std::string& bar : split(line, "|")) {
        Arguments arguments(wordsOf(bar));
        if (!part) {
            const std::string track = arguments.next("a track");
            lookUp(tracks_, track, "track");
            // A later line for the same track carries on where this part ends.
            part = &section.parts[track];
        }
        part->appendBar(arguments.rest());
        arguments.expectNoMore();
        if (part->length > section.bars) throw Fault("\"{}\" has only {} bars", section.name, section.bars);
    }
}

Song::Parts Song::Section::allParts() const {
    Parts all = parts;
    // `insert` skips names that are already there, so a section's own part replaces the borrowed
    // one.
    all.insert(borrowed.begin(), borrowed.end());
    return all;
}

double Song::secondsTo(double bars) const {
    double beats = 0;
    const double within = std::modf(bars * kBeatsPerBar, &beats);
    // Stretches or squeezes the halves of a beat. At 120 beats a minute and a swing of 0.66, bar
    // 1.125 is beat 4.5, which becomes 4.66 and falls at 2.33 seconds.
    const double swung = within < 0.5 ? 2 * within * swing_ : std::lerp(swing_, 1.0, 2 * within - 1);
    return (beats + swung) * beatSeconds_;
}

/// In seconds from the start of the song. A part shorter than its section repeats.
std::vector<Note> Song::notesOf(const std::string& track) const {
    std::vector<Note> notes;
    double firstBar = 0;
    for (const Section& section : sections_) {
        const Phrase part = section.allParts()[track];
        // A track that is absent from the section yields an empty part, and testing its length
        // keeps that from looping forever. In a section of 8 bars, a part of 3 starts at 0, 3 and
        // 6.
        for (double bar = 0; part.length > 0 && bar < section.bars; bar += part.length) {
            for (const Note& note : part.notes) {
                // Notes are stored in order of their start, so the rest would lie beyond the
                // section too.
                if (bar + note.start >= section.bars) break;
                const double start = secondsTo(firstBar + bar + note.start);
                const double end = secondsTo(firstBar + bar + note.start + note.length);
                notes.push_back({start, end - start, note.hertz, note.strength});
            }
        }
        firstBar += section.bars;
    }
    return notes;
}

/// One dry take of a track, at its level. Each different note is synthesised only once.
Signal Song::record(const std::string& name, int take, size_t length) const {
    const Track& track = tracks_.at(name);
    // Seeded with track and take, so the two takes of a wide track differ and other tracks don't
    // disturb the draws.
    Dice dice(fmt::format("{} {}", name, take));
    std::map<std::pair<double, size_t>, Signal> played;
    Signal signal(length);
    for (const Note& note : notesOf(name)) {
        Signal& sound = played[{note.hertz, samplesIn(note.length)}];
        if (sound.empty()) sound = track.sound->play({note.hertz * ratioOf(track.transpose), note.length, dice});
        // Strength is applied here and not in the stored sound, so hard and soft hits can share
        // one.
        mixInto(signal, sound, note.strength * dice.between(0.85, 1), samplesIn(note.start));
    }
    // A track that has no notes ends in a fault here, since silence can't be brought to a level.
    amplify(signal, gainToReach(track.decibels, loudness(signal, kTrackWindow)));
    return signal;
}

/// A track in stereo, with its echo. A wide track is two takes, one to each side.
Channels Song::place(const std::string& name, size_t length) const {
    constexpr double kEchoFeedback = 0.35;
    const Track& track = tracks_.at(name);
    const int takes = track.width != 0 ? 2 : 1;
    Channels channels(kSides.size(), Signal(length));
    for (int take = 0; take < takes; ++take) {
        const Signal signal = record(name, take, length);
        const double pan = track.pan + track.width * kSides[take].direction;
        for (size_t side = 0; side < kSides.size(); ++side) {
            // A take keeps its power wherever it is panned. With a width of 0.5 and no pan, take 0
            // reaches the left at sqrt(1.5 / 2) = 0.87 and the right at sqrt(0.5 / 2) = 0.5.
            mixInto(channels[side], signal, std::sqrt((1 + pan * kSides[side].direction) / takes));
        }
    }
    for (size_t side = 0; side < kSides.size() && track.echo > 0; ++side) {
        const double seconds = secondsTo(kSides[side].echoBeats / kBeatsPerBar);
        mixInto(channels[side], echoOf(channels[side], seconds, kEchoFeedback), track.echo);
    }
    return channels;
}

Channels Song::master() const {
    if (sections_.empty()) throw Fault("a song needs a section");
    double bars = 0;
    for (const Section& section : sections_) bars += section.bars;
    const double seconds = secondsTo(bars);
    const size_t withTail = samplesIn(seconds + kTailSeconds);

    Channels mix(kSides.size(), Signal(withTail));
    Signal toRoom(withTail);
    for (const auto& entry : tracks_) {
        const Channels track = blaming("track " + entry.first, [&] { return place(entry.first, withTail); });
        for (size_t side = 0; side < kSides.size(); ++side) {
            mixInto(mix[side], track[side]);
            mixInto(toRoom, track[side], entry.second.reverb / kSides.size());
        }
    }
    // Each side writes to its own channel and just reads the shared send, so both can run at once.
    // The folding must follow the reverb, or the reverb's tail would be cut off.
    parallelFor(kSides.size(), [&](size_t side) {
        mixInto(mix[side], reverbOf(toRoom, roomSeconds_, kSides[side].roomSize));
        wrapTail(mix[side], samplesIn(seconds));
    });

    // The window is the whole song, so this is an average and not a peak. One gain for both sides
    // keeps their balance.
    const double gain = gainToReach(decibels_, std::midpoint(loudness(mix[0], seconds), loudness(mix[1], seconds)));
    for (Signal& channel : mix) amplify(channel, gain);
    limit(mix, gainOf(kCeilingDecibels));
    return mix;
}

}  // namespace bake
