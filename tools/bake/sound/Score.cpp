/*
 * Reads a score line by line and bakes one sound, or the song, from it. Unindented lines are
 * headings, and indented ones add to the sound or section that is open, so order matters: a sound
 * must stand above the tracks that use it. Included files feed the same state. Both jobs read the
 * score when they run, not when they are created, and write what the encoder returns.
 */
#include "bake/sound/Score.h"

#include <fmt/ranges.h>

#include <optional>
#include <sstream>

#include "bake/sound/Encoder.h"
#include "bake/sound/Song.h"

namespace bake {
namespace {

/// What a source file and the files it includes define. A fault names its file and line.
class Score {
public:
    Score(JobFiles& files, const std::string& file) : files_(files) { include(file); }
    // The song's tracks point into `sounds_`, so a copy would still refer to the sounds of the
    // original.
    Score(const Score&) = delete;

    const Sounds& sounds() const { return sounds_; }

    Song& song() {
        if (!song_) throw Fault("a \"song\" line must come first");
        return *song_;
    }

private:
    void include(const std::string& file) {
        // A file is noted before it is read, so files that include each other don't loop, and a
        // second include does nothing.
        if (!included_.insert(file).second) return;
        std::istringstream lines(files_.read(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string place = fmt::format("{}:{}", file, ++number);
            const Words words = wordsOf(line);
            // Skipped before the indentation is looked at, so a blank line doesn't close a block.
            if (words.empty()) continue;
            if (line.starts_with(' ') || line.starts_with('\t')) {
                blaming(place, [&] { readIndented(place, fmt::to_string(fmt::join(words, " "))); });
            } else {
                blaming(place, [&] { readHeading(file, Arguments(words)); });
            }
        }
        // Stores a sound that runs to the end of the file, and keeps an included file from leaving
        // its block open to the file that includes it.
        closeBlock();
    }

    void readHeading(const std::filesystem::path& file, Arguments arguments) {
        // Comes first, so that the sound above is already stored when a name is checked for
        // duplicates or a track looks it up.
        closeBlock();
        const std::string keyword = arguments.next("a keyword");
        if (keyword == "include") {
            // Paths start from the including file: "../b" in "art/x/a" means "art/b".
            include((file.parent_path() / arguments.next("a file")).lexically_normal());
        } else if (keyword == "sound") {
            const std::string name = arguments.next("a name");
            if (sounds_.contains(name)) throw Fault("there are two sounds \"{}\"", name);
            openSound_.emplace(name, Sound(arguments));
        } else if (keyword == "song") {
            if (song_) throw Fault("a score holds only one song");
            song_.emplace(arguments);
        } else if (keyword == "track") {
            song().addTrack(arguments, sounds_);
        } else if (keyword == "section") {
            song().addSection(arguments);
            inSection_ = true;
        } else {
            throw Fault("unknown keyword \"{}\" (layers and bars are indented)", keyword);
        }
        arguments.expectNoMore();
    }

    void readIndented(const std::string& place, const std::string& line) {
        if (openSound_) {
            openSound_->second.addLayer(place, line, sounds_);
        } else if (inSection_) {
            song().addBars(line);
        } else {
            throw Fault("an indented line needs a sound or a section above it");
        }
    }

    /// A sound gets its name only once it is whole, so it can never play itself.
    void closeBlock() {
        if (openSound_) sounds_.insert(std::move(*openSound_));
        openSound_.reset();
        inSection_ = false;
    }

    JobFiles& files_;
    std::set<std::string> included_;
    Sounds sounds_;
    std::optional<Song> song_;
    std::optional<std::pair<std::string, Sound>> openSound_;
    bool inSection_ = false;
};

}  // namespace

Job effectJob(const std::string& name, const std::string& source) {
    const Words sides = split(source, "#");
    if (sides.size() != 2) throw Fault("expected FILE#SOUND, not \"{}\"", source);
    return {name, source, [=](JobFiles& files) {
                const Score score(files, sides[0]);
                // Seeded with the sound's name, so the draws start the same on each bake.
                Dice dice(sides[1]);
                // The lookup sits inside the lambda so that its fault is blamed on `source` too.
                // Faults in reading the score already name their line.
                const auto master = [&] { return lookUp(score.sounds(), sides[1], "sound").master(dice); };
                files.write(name, encodeOgg(blaming(source, master)));
            }};
}

Job musicJob(const std::string& name, const std::string& source) {
    return {name, source, [=](JobFiles& files) {
                Score score(files, source);
                files.write(name, encodeMp3(blaming(source, [&] { return score.song().master(); })));
            }};
}

}  // namespace bake
