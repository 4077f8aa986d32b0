#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Phrase.h"
#include "bake/sound/Sound.h"

namespace bake {

/// A looping piece of music in four-four time: tracks, and sections that give them bars to play.
class Song {
public:
    /// From the options of its heading.
    explicit Song(Arguments& arguments);

    /// The track plays one of `sounds`, which must outlive the song.
    void addTrack(Arguments& arguments, const Sounds& sounds);

    /// Sections are played in the order they are added.
    void addSection(Arguments& arguments);

    /// Reads "TRACK BAR | BAR ..." into the last section.
    void addBars(const std::string& line);

    /// The stereo mix. Whatever rings past the end is heard over the start.
    Channels master() const;

private:
    struct Track {
        const Sound* sound;
        double decibels, pan, width, reverb, echo, transpose;
    };

    using Parts = std::map<std::string, Phrase>;

    struct Section {
        std::string name;
        double bars;
        Parts parts;
        Parts borrowed;  ///< Played by the tracks that have no part of their own.

        Parts allParts() const;
    };

    double secondsTo(double bars) const;
    std::vector<Note> notesOf(const std::string& track) const;
    Signal record(const std::string& name, int take, size_t length) const;
    Channels place(const std::string& name, size_t length) const;

    double beatSeconds_;
    double swing_;  ///< How much of a beat its first half takes.
    double roomSeconds_;
    double decibels_;
    std::map<std::string, Track> tracks_;
    std::vector<Section> sections_;
};

}  // namespace bake
